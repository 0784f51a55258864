/*
 * Works out where rectangles and affine maps land. Rectangles are combined edge by edge, while
 * maps are built, chained and inverted through their six coefficients. Chaining two maps and
 * boxing a mapped rectangle both rest on mapping a single point.
 */
#include "platform/base/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mirrowen {

Rect Rect::around(Point centre, Size size) {
    return {centre.x - size.width / 2, centre.y - size.height / 2, centre.x + size.width / 2,
            centre.y + size.height / 2};
}

bool Rect::contains(Point point) const {
    return point.x >= left && point.x <= right && point.y >= top && point.y <= bottom;
}

// Strict comparisons: rectangles that merely share an edge do not overlap, though contains()
// counts the edge as inside.
bool Rect::overlaps(const Rect& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
}

Rect Rect::united(const Rect& other) const {
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

Rect Rect::intersected(const Rect& other) const {
    const double x = std::max(left, other.left);
    const double y = std::max(top, other.top);
    // The outer max keeps the size from going negative: spans 0 to 10 and 20 to 30 give 20 to 20,
    // which is empty.
    return {x, y, std::max(x, std::min(right, other.right)), std::max(y, std::min(bottom, other.bottom))};
}

Transform Transform::rotation(double degrees) {
    if (degrees == 0) return {};
    const double radians = degrees * std::numbers::pi / 180;
    return {std::cos(radians), std::sin(radians), -std::sin(radians), std::cos(radians), 0, 0};
}

Transform Transform::operator*(const Transform& inner) const {
    const Point origin = apply(Point{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

Rect Transform::apply(const Rect& rect) const {
    // After a quarter turn a and d are about 0 and b and c about 1 in size, so a 10 by 4 box
    // becomes 4 by 10.
    return Rect::around(apply(rect.centre()), {std::abs(a) * rect.width() + std::abs(c) * rect.height(),
                                               std::abs(b) * rect.width() + std::abs(d) * rect.height()});
}

Transform Transform::inverse() const {
    // The determinant. Scaling by 2 and 4 with tx = 10 gives 8, and the inverse tx is -40 / 8 =
    // -5.
    const double area = a * d - b * c;
    return {d / area, -b / area, -c / area, a / area, (c * ty - d * tx) / area, (b * tx - a * ty) / area};
}

}  // namespace mirrowen
