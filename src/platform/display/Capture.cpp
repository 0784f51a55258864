/*
 * Paints a node into a list of its own at construction, and from then on adds that list to a frame
 * as a single tinted entry.
 */
#include "platform/display/Capture.h"

#include <cmath>

namespace mirrowen {

Capture::Capture(Platform& platform, const Node& source, GaussianBlur blur, std::optional<Filter> filter)
    : Node(platform) {
    // paint() applies the source's own position, scale and turn, so the bounds must include them
    // before the shift to (0, 0).
    const Rect bounds = source.toParent().apply(source.extent());
    const Size size{std::ceil(bounds.width()), std::ceil(bounds.height())};
    DrawList list;
    source.paint({.toStage = Transform::translation({-bounds.left, -bounds.top}),
                  .clip = {0, 0, size.width, size.height}},
                 list);
    captured_ = std::make_shared<const Captured>(Captured{std::move(list), size, blur, std::move(filter)});
}

void Capture::paintContent(const Brush& brush, DrawList& list) const {
    if (!captured_->list.empty()) list.push_back({brush.tinted(fillColor()), captured_});
}

}  // namespace mirrowen
