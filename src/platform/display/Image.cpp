#include "platform/display/Image.h"

#include "platform/Platform.h"

namespace mirrowen {

Image::Image(Platform& platform, const std::string& path)
    : Node(platform), picture_(platform.assets.picture(path)) {
    if (picture_->isLoaded()) platform.renderer.prepare(picture_);
}

Rect Image::extent() const {
    const Rect pixels = source();
    return Rect::around(
        {}, {pixels.width() / Picture::pixelsPerPoint, pixels.height() / Picture::pixelsPerPoint});
}

void Image::paintContent(const Brush& brush, DrawList& list) const {
    const Rect place = extent();
    if (picture_->isLoaded() && brush.toStage.apply(place).overlaps(brush.clip)) {
        list.push_back({brush.tinted(fillColor()), PictureQuad{picture_, source(), place}});
    }
}

}  // namespace mirrowen
