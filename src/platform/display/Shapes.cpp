/*
 * Paints a box as up to two items, the stroke over the fill, and builds a line as a thin box
 * turned about its middle.
 */
#include "platform/display/Shapes.h"

#include <cmath>
#include <numbers>

namespace mirrowen {

void Box::paintContent(const Brush& brush, DrawList& list) const {
    if (fillColor().alpha > 0) list.push_back({brush.tinted(fillColor()), RoundedBox{extent(), radius}});
    if (strokeWidth > 0)
        list.push_back({brush.tinted(strokeColor), RoundedBox{extent(), radius, strokeWidth}});
}

Line::Line(Platform& platform, Point from, Point to, double thickness)
    : Box(platform, {std::hypot(to.x - from.x, to.y - from.y), thickness}) {
    moveTo((from.x + to.x) / 2, (from.y + to.y) / 2);
    // From (0, 0) to (30, 40): 50 long, centred on (15, 20), turned by about 53.13 degrees.
    rotation = std::atan2(to.y - from.y, to.x - from.x) * 180 / std::numbers::pi;
}

}  // namespace mirrowen
