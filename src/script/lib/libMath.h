#pragma once

#include <initializer_list>
#include <numbers>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/Geometry.h"
#include "script/lib/help.h"

namespace mirrowen {
class Group;
}

/// Plane geometry. Angles are in degrees; y grows downward, so 0 points right and 90 down.
namespace mirrowen::libMath {

inline constexpr double PI = std::numbers::pi;
/// The degrees in a radian.
inline constexpr double quickPI = 180 / PI;

struct Line {
    Point a;
    Point b;
};

using Points = std::vector<Point>;
/// x1, y1, x2, y2, ...
using FlatList = std::vector<double>;

/// A parameter that takes points in any form: a list of them, a flat list, or the children of a group.
struct PointList {
    PointList(Points list) : points(std::move(list)) {}
    PointList(std::initializer_list<Point> list) : points(list) {}
    PointList(const FlatList& flat);
    PointList(const Group& group);

    Points points;
};

extern const HelpTable info;
/// "Help".
void hepl(Console& console, std::string_view name = "all");

// Numbers

/// The nearest multiple. A step of 0 throws `std::invalid_argument`.
double nearest(double value, double step);
/// How much of `a` is `b`.
double fractionOf(double a, double b);
double percentageOf(double a, double b);
double clamp(double value, double min, double max);

// Angles

Point rotateTo(Point point, double degrees, Point centre = {});
Point rotateAboutPoint(Point point, double degrees, Point centre);

/// A direction from -180 to 180: from the origin to `p`, or from `a` to `b`.
double angleOf(Point p);
double angleOf(Point a, Point b);
/// Seen from `a`, the turn from `c` to `b`.
double angleOf(Point a, Point b, Point c);
/// The bearing of `b` from `a`: 0 is up, 90 right, -90 left and 180 down.
double angleBetween(Point a, Point b);
/// May lie anywhere from -360 to 360.
double angleBetweenLines(const Line& l1, const Line& l2);
/// `a` - `b`, corrected by one full turn at most.
double smallestAngleDiff(double a, double b);
/// The angle at `a`, from 0 to 180. Not a number if `b` or `c` lies on `a`.
double angleAt(Point a, Point b, Point c);
/// Whether `p` lies in the angle at `a`, to the nearest degree.
bool isPointInAngle(Point a, Point b, Point c, Point p);
/// Here alone, 90 degrees point up.
Point forcesByAngle(double length, double degrees);

// Distances and points

double lengthOf(double x1, double y1, double x2, double y2);
double lengthOf(double x, double y);
double lengthOf(const Line& line);
double lengthOf(Point p);
double lengthOf(Point a, Point b);

/// The point `len` from `a` toward `b`. With `max`, it is `b`, held between `len` and `max` from `a`.
Point extrudeToLen(Point a, Point b, double len, std::optional<double> max = {});

struct Side {
    bool isRight = false;
    double cross = 0;
};
/// As seen on the screen, going from `a` to `b`.
Side isOnRight(Point a, Point b, Point p);

/// Scales `v` to length 1, unless it has none, and gives the length that it had.
double normalise(Point& v);

/// On the segment, or without `clamp` on the whole line.
Point GetClosestPoint(Point a, Point b, Point p, bool clamp = true);

Point reflectPointAcrossLine(const Line& line, Point p);
Point reflectPointAcrossLine(Point a, Point b, Point p);
Point reflectPointAcrossLine(double ax, double ay, double bx, double by, double px, double py);

std::optional<Point> avgMidPoint(const Points& points);

// Lines

/// Where two segments cross, their ends included. Parallel ones never do.
std::optional<Point> doLinesIntersect(Point a, Point b, Point c, Point d);
std::optional<Point> getLineIntersection(const Line& l1, const Line& l2);
std::optional<Point> getLineIntersection(Point p1, Point p2, Point p3, Point p4);
std::optional<Point> getLineIntersection(double x1, double y1, double x2, double y2, double x3, double y3,
                                         double x4, double y4);

struct MovingPoint {
    double x = 0;
    double y = 0;
    Point velocity;
};
struct Bounce {
    Point reflected;  ///< where the step ends
    Point rebound;    ///< on the way there, as far from the hit as the point started
};
/// Nothing if one step of its velocity does not take the point to the line.
std::optional<Bounce> bouncePointAgainstLine(const Line& line, const MovingPoint& p);

// Polygons

double polygonArea(const PointList& poly);

struct PolygonAreas {
    struct Entry {
        Points polygon;
        double area = 0;
    };
    std::vector<Entry> each;
    double total = 0;
};
PolygonAreas polygonAreas(const std::vector<PointList>& list);

/// By the even-odd rule. A left edge is outside, a right edge inside.
bool isPointInPolygon(const PointList& poly, Point p);
/// The first polygon that holds `p`.
std::optional<Points> isPointInPolygons(const std::vector<PointList>& list, Point p);

bool isPolygonClockwise(const PointList& points);
/// Whether the way from `a` over `b` to `c` bends clockwise.
bool isPointConcave(Point a, Point b, Point c);
/// Whether every corner is `isPointConcave`, as those of a clockwise square are. Nothing below three points.
std::optional<bool> isPolygonConcave(const PointList& points);

struct EdgeCrossing {
    Point at;
    int id = 0;  ///< the edge, from 1; the closing one is the last
};
/// In the order of the edges, or with `sort` nearest to `a` first.
std::vector<EdgeCrossing> polygonLineIntersection(const FlatList& flat, Point a, Point b, bool sort = false);

struct BoundingCentroid {
    Point centroid;
    double width = 0;
    double height = 0;
    struct {
        double xMin, xMax, yMin, yMax;
    } bounding{};
};
std::optional<BoundingCentroid> getBoundingCentroid(const PointList& points);

struct CentredPolygon {
    Points points;
    /// The centre that was used, and the bounds before the move.
    struct {
        double x, y, width, height, minx, miny, maxx, maxy;
    } bounds{};
};
/// Moves (x, y), or else the centre of the bounds, to the origin.
std::optional<CentredPolygon> centrePolygon(const PointList& points);
std::optional<CentredPolygon> centrePolygon(const PointList& points, double x, double y);

/// The mean of the corners.
std::optional<Point> midPointOfShape(const FlatList& flat);

struct Overlap {
    Points points;
    bool intersects = false;
};
/// The part of `subject` inside `clip`, which must be convex and clockwise.
Overlap getPolygonIntersection(const PointList& subject, const PointList& clip);

// Vector products

double dotProduct(Point u, Point v);
double dotProduct(const Line& l1, const Line& l2);
/// Of two lengths and the angle between them.
double dotProduct(double m1, double m2, double radians);
double dotProduct(double x1, double y1, double x2, double y2);

struct Vector3 {
    Vector3(double x, double y, double z = 0) : x(x), y(y), z(z) {}
    Vector3(Point point) : Vector3(point.x, point.y) {}
    bool operator==(const Vector3&) const = default;

    double x, y, z;
};
Vector3 crossProduct(const Vector3& u, const Vector3& v);

/// Cross products in the plane, where a number stands for a vector along z.
double b2CrossVectVect(Point u, Point v);
Point b2CrossVectFloat(Point v, double s);
Point b2CrossFloatVect(double s, Point v);

// Point lists

/// An odd last number is dropped.
Points tableToPoints(const FlatList& flat);
FlatList pointsToTable(const Points& points);

struct CountedPoints {
    Points points;
    std::size_t count = 0;
};
CountedPoints ensurePointsTable(const PointList& t);
Points copyToPointsTable(const PointList& t);

/// Drops each point within `minDistance` of the one kept before it, and a last one as near to the first.
Points dedupePoints(const PointList& points, double minDistance = 0);

}  // namespace mirrowen::libMath
