/*
 * Plane geometry on points, segments and angles, without shared state. The overloads unpack their
 * arguments and end in a few core functions: lengths in `hypot`, directions in `atan2`, crossings
 * in `doLinesIntersect` and reflections in `GetClosestPoint`. Because y grows downward, a positive
 * cross product means a turn to the right on the screen. Degenerate input is either caught before
 * a division, or comes out as an infinity or NaN where no check is made.
 */
#include "script/lib/libMath.h"

#include <cmath>
#include <stdexcept>

#include "script/lib/vectors.h"

namespace mirrowen::libMath {

using namespace vectors;

const HelpTable info;

void hepl(Console& console, std::string_view name) {
    printHelp(console, info, name);
}

double nearest(double value, double step) {
    if (step == 0) throw std::invalid_argument("A number cannot be rounded in steps of 0");
    // Halves round away from zero: in steps of 5, 7 gives 5, 7.5 gives 10 and -7.5 gives -10.
    return std::round(value / step) * step;
}

double fractionOf(double a, double b) {
    // The whole comes first: `fractionOf(4, 1)` is 0.25.
    return b / a;
}

double percentageOf(double a, double b) {
    return 100 * b / a;
}

double clamp(double value, double min, double max) {
    // NaN fails both comparisons and comes back unchanged, so `angleAt` can still report it.
    if (value < min) return min;
    return value > max ? max : value;
}

Point rotateTo(Point point, double degrees, Point centre) {
    return rotateAboutPoint(point, degrees, centre);
}

Point rotateAboutPoint(Point point, double degrees, Point centre) {
    return plus(centre, Transform::rotation(degrees).apply(minus(point, centre)));
}

double angleOf(Point p) {
    return std::atan2(p.y, p.x) * quickPI;
}

double angleOf(Point a, Point b) {
    return angleOf(minus(b, a));
}

double angleOf(Point a, Point b, Point c) {
    // Each direction lies from -180 to 180, so one correction is enough: 170 and -170 differ by
    // 340, which becomes -20.
    return smallestAngleDiff(angleOf(a, b), angleOf(a, c));
}

double angleBetween(Point a, Point b) {
    const Point way = minus(b, a);
    // Straight up and down would divide by 0. Two equal points also end here, and give 0.
    if (way.x == 0) return way.y > 0 ? 180 : 0;
    // `atan` covers only half a turn, so the side is added: a way of (1, -1) gives -45 + 90 = 45,
    // and (-1, 1) gives -45 - 90 = -135.
    return std::atan(way.y / way.x) * quickPI + (way.x > 0 ? 90 : -90);
}

double angleBetweenLines(const Line& l1, const Line& l2) {
    return angleOf(l1.b, l1.a) - angleOf(l2.b, l2.a);
}

double smallestAngleDiff(double a, double b) {
    const double difference = a - b;
    if (difference > 180) return difference - 360;
    return difference < -180 ? difference + 360 : difference;
}

double angleAt(Point a, Point b, Point c) {
    const double cosine = dot(minus(b, a), minus(c, a)) / (lengthOf(a, b) * lengthOf(a, c));
    return std::acos(clamp(cosine, -1, 1)) * quickPI;  // of points in a row, it may round to just over 1
}

bool isPointInAngle(Point a, Point b, Point c, Point p) {
    // The two part angles add up to the whole only if `p` lies between the arms: in an angle of
    // 90, 30 + 60 passes, but 100 + 10 does not. If `p` lies on `a`, the NaN makes this false.
    return std::round(angleAt(a, b, c)) >= std::round(angleAt(a, b, p) + angleAt(a, c, p));
}

Point forcesByAngle(double length, double degrees) {
    // The sign is turned because y grows downward: a length of 10 at 90 degrees gives about (0,
    // -10).
    return rotateTo({length, 0}, -degrees);
}

double lengthOf(double x1, double y1, double x2, double y2) {
    return lengthOf(x2 - x1, y2 - y1);
}

double lengthOf(double x, double y) {
    return std::hypot(x, y);
}

double lengthOf(const Line& line) {
    return lengthOf(line.a, line.b);
}

double lengthOf(Point p) {
    return lengthOf(p.x, p.y);
}

double lengthOf(Point a, Point b) {
    return lengthOf(minus(b, a));
}

Point extrudeToLen(Point a, Point b, double len, std::optional<double> max) {
    const double distance = lengthOf(a, b);
    // From (0, 0) to (10, 0), a `len` of 5 gives (5, 0), and with a `max` of 8 it gives (8, 0).
    // Without `max`, a `len` beyond `b` extends the line past it.
    const double wanted = max ? clamp(distance, len, *max) : len;
    // Equal points have no direction to follow, and would divide by 0.
    return distance == 0 || distance == wanted ? b : along(a, b, wanted / distance);
}

Side isOnRight(Point a, Point b, Point p) {
    // Its size grows with the distance of `p` from the line, which `keepRightOf` uses to find
    // crossings. A point on the line gives 0 and is not on the right.
    const double product = cross(minus(b, a), minus(p, a));
    return {product > 0, product};
}

double normalise(Point& v) {
    const double length = lengthOf(v);
    if (length > 0) v = {v.x / length, v.y / length};
    return length;
}

Point GetClosestPoint(Point a, Point b, Point p, bool clamp) {
    // A segment without length would make `t` 0 / 0.
    if (a == b) return a;
    const Point way = minus(b, a);
    // How far along the segment the foot of `p` lies: from (0, 0) to (10, 0), (15, 3) gives 1.5,
    // which clamps to (10, 0) or else stays at (15, 0).
    const double t = dot(minus(p, a), way) / dot(way, way);
    return along(a, b, clamp ? libMath::clamp(t, 0, 1) : t);
}

Point reflectPointAcrossLine(const Line& line, Point p) {
    return reflectPointAcrossLine(line.a, line.b, p);
}

Point reflectPointAcrossLine(Point a, Point b, Point p) {
    // Goes twice the way from `p` to its foot on the line: across the x axis, (3, 4) passes (3, 0)
    // and ends at (3, -4).
    return along(p, GetClosestPoint(a, b, p, /*clamp=*/false), 2);
}

Point reflectPointAcrossLine(double ax, double ay, double bx, double by, double px, double py) {
    return reflectPointAcrossLine({ax, ay}, {bx, by}, {px, py});
}

std::optional<Point> avgMidPoint(const Points& points) {
    if (points.empty()) return std::nullopt;
    Point sum;
    for (const Point point : points) sum = plus(sum, point);
    const auto count = static_cast<double>(points.size());
    return Point{sum.x / count, sum.y / count};
}

std::optional<Point> doLinesIntersect(Point a, Point b, Point c, Point d) {
    const Point first = minus(b, a);
    const Point second = minus(d, c);
    const double spread = cross(first, second);
    // Also 0 for segments that overlap on one line and for one without length, so these give
    // nothing.
    if (spread == 0) return std::nullopt;
    // Shares of each segment's length. For (0, 0) to (10, 0) and (4, -5) to (4, 5), they are 0.4
    // and 0.5, so the crossing is (4, 0).
    const double onFirst = cross(second, minus(a, c)) / spread;
    const double onSecond = cross(first, minus(a, c)) / spread;
    if (onFirst >= 0 && onFirst <= 1 && onSecond >= 0 && onSecond <= 1) return along(a, b, onFirst);
    return std::nullopt;
}

std::optional<Point> getLineIntersection(const Line& l1, const Line& l2) {
    return doLinesIntersect(l1.a, l1.b, l2.a, l2.b);
}

std::optional<Point> getLineIntersection(Point p1, Point p2, Point p3, Point p4) {
    return doLinesIntersect(p1, p2, p3, p4);
}

std::optional<Point> getLineIntersection(double x1, double y1, double x2, double y2, double x3, double y3,
                                         double x4, double y4) {
    return doLinesIntersect({x1, y1}, {x2, y2}, {x3, y3}, {x4, y4});
}

std::optional<Bounce> bouncePointAgainstLine(const Line& line, const MovingPoint& p) {
    const Point start{p.x, p.y};
    const Point target = plus(start, p.velocity);
    const std::optional<Point> hit = doLinesIntersect(line.a, line.b, start, target);
    if (!hit) return std::nullopt;
    const Point reflected = reflectPointAcrossLine(line, target);
    // With a line along y = 0, a start of (2, -3) and a velocity of (2, 4), the hit is (3.5, 0),
    // `reflected` is (4, -1) and `rebound` is (5, -3).
    return Bounce{reflected, extrudeToLen(*hit, reflected, lengthOf(start, *hit))};
}

double dotProduct(Point u, Point v) {
    return dot(u, v);
}

double dotProduct(const Line& l1, const Line& l2) {
    return dot(minus(l1.b, l1.a), minus(l2.b, l2.a));
}

double dotProduct(double m1, double m2, double radians) {
    // Takes radians, unlike the angles elsewhere here.
    return m1 * m2 * std::cos(radians);
}

double dotProduct(double x1, double y1, double x2, double y2) {
    return dot({x1, y1}, {x2, y2});
}

Vector3 crossProduct(const Vector3& u, const Vector3& v) {
    return {u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
}

double b2CrossVectVect(Point u, Point v) {
    return cross(u, v);
}

Point b2CrossVectFloat(Point v, double s) {
    // A quarter turn scaled by `s`, the opposite of `b2CrossFloatVect`: (1, 0) and 1 give (0, -1)
    // here and (0, 1) there.
    return {s * v.y, -s * v.x};
}

Point b2CrossFloatVect(double s, Point v) {
    return {-s * v.y, s * v.x};
}

}  // namespace mirrowen::libMath
