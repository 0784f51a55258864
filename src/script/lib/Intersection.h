#pragma once

#include "platform/display/Group.h"
#include "script/lib/libMath.h"

namespace mirrowen::libMath {

/// A group that also finds where a line meets a line, a square or a circle.
class Intersection final : public Group {
public:
    using Group::Group;

    /// Where two segments cross. Those that share an end, or have no length, do not.
    static std::optional<Point> InterLineLine(Point a, Point b, Point c, Point d);
    /// By edge: left, top, right, bottom. `half` is half the square's side.
    static Points InterLineSqr(Point a, Point b, Point centre, double half);
    /// For the whole line through `a` and `b`; the point further toward `b` comes first.
    static Points InterRayCir(Point a, Point b, Point centre, double radius);
};

inline Intersection& newIntersection(Group& parent) {
    return parent.add<Intersection>();
}

}  // namespace mirrowen::libMath
