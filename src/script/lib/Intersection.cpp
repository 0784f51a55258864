/*
 * Works out crossing points with dot and cross products. The square test runs the segment test on
 * each of its edges, while the circle test solves a quadratic for the whole line.
 */
#include "script/lib/Intersection.h"

#include <array>
#include <cmath>

#include "script/lib/vectors.h"

namespace mirrowen::libMath {

using namespace vectors;

std::optional<Point> Intersection::InterLineLine(Point a, Point b, Point c, Point d) {
    if (a == b || c == d || a == c || a == d || b == c || b == d) return std::nullopt;

    // In a frame whose x runs from 0 at a to 1 at b, the crossing is where y is 0.
    const Point way = minus(b, a);
    // `y` is not scaled to length, since only its sign and ratios count. For a (0,0), b (4,0), c
    // (1,-2), d (1,2), both ends get x = 0.25 and opposite y of size 8, so t is 0.25 and the
    // crossing (1,0).
    const auto inFrame = [&](Point p) {
        return Point{dot(way, minus(p, a)) / dot(way, way), cross(way, minus(p, a))};
    };
    const Point from = inFrame(d);
    const Point to = inFrame(c);
    // Also turns away parallel lines, so the division below never meets a zero.
    if ((from.y < 0) == (to.y < 0)) return std::nullopt;
    const double t = along(from, to, from.y / (from.y - to.y)).x;
    if (t < 0 || t > 1) return std::nullopt;
    return along(a, b, t);
}

Points Intersection::InterLineSqr(Point a, Point b, Point centre, double half) {
    const Rect square = Rect::around(centre, {2 * half, 2 * half});
    const std::array corners{square.at(0, 1), square.at(0, 0), square.at(1, 0), square.at(1, 1)};
    Points crossings;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        if (const auto at = InterLineLine(a, b, corners[i], corners[(i + 1) % corners.size()]))
            crossings.push_back(*at);
    }
    return crossings;
}

Points Intersection::InterRayCir(Point a, Point b, Point centre, double radius) {
    const Point way = minus(b, a);
    const Point start = minus(a, centre);
    const double squared = dot(way, way);
    if (squared < 1e-8) return {};  // too short to have a direction

    const double linear = 2 * dot(way, start);
    // From a (-2,0) through b (-1,0), a unit circle at the origin gives 16 - 12 = 4, hence 3 and
    // 1: the points (1,0) and (-1,0).
    const double discriminant = linear * linear - 4 * squared * (dot(start, start) - radius * radius);
    if (discriminant < 0) return {};
    const double leaving = (-linear + std::sqrt(discriminant)) / (2 * squared);
    const double entering = (-linear - std::sqrt(discriminant)) / (2 * squared);
    if (leaving == entering) return {along(a, b, leaving)};
    return {along(a, b, leaving), along(a, b, entering)};
}

}  // namespace mirrowen::libMath
