#include "platform/display/Image.h"

#include "platform/Platform.h"

namespace mirrowen {

Image::Image(Platform& platform, const std::string& path)
    : Node(platform), picture_(platform.assets.picture(path)) {
    // A large picture may lie hidden for the whole run, so it is left until it is shown or waits off stage.
    const Size size = picture_->size();
    const bool isLarge = size.width * size.height > platform.stageSize.width * platform.stageSize.height / 2;
    if (picture_->isLoaded() && !isLarge) platform.renderer.prepare(picture_);
}

Rect Image::extent() const {
    const Rect pixels = source();
    return Rect::around(
        {}, {pixels.width() / Picture::pixelsPerPoint, pixels.height() / Picture::pixelsPerPoint});
}

void Image::paintContent(const Brush& brush, DrawList& list) const {
    if (!picture_->isLoaded()) return;
    const Rect place = extent();
    if (brush.toStage.apply(place).overlaps(brush.clip)) {
        list.push_back({brush.tinted(fillColor()), PictureQuad{picture_, source(), place}});
    } else {
        platform().renderer.prepare(picture_);
    }
}

}  // namespace mirrowen
