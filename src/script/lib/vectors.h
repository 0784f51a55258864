#pragma once

#include "platform/base/Geometry.h"

/// Points as vectors, for the geometry library's own formulas.
namespace mirrowen::libMath::vectors {

constexpr Point plus(Point u, Point v) {
    return {u.x + v.x, u.y + v.y};
}
constexpr Point minus(Point u, Point v) {
    return {u.x - v.x, u.y - v.y};
}
constexpr double dot(Point u, Point v) {
    return u.x * v.x + u.y * v.y;
}
constexpr double cross(Point u, Point v) {
    return u.x * v.y - u.y * v.x;
}

/// The point that lies this fraction of the way from `a` to `b`.
constexpr Point along(Point a, Point b, double t) {
    return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
}

}  // namespace mirrowen::libMath::vectors
