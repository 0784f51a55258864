// The half of libMath.h that works on lists of points.

#include <algorithm>
#include <cmath>

#include "platform/display/Group.h"
#include "script/lib/libMath.h"
#include "script/lib/vectors.h"

namespace mirrowen::libMath {

using namespace vectors;

namespace {

/// Edge i ends at corner i, so the closing edge comes first.
std::vector<Line> edgesOf(const Points& corners) {
    std::vector<Line> edges;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // `back()` is reached only when there is a corner. A single corner gives one edge without
        // length.
        edges.push_back({i == 0 ? corners.back() : corners[i - 1], corners[i]});
    }
    return edges;
}

/// Positive for a clockwise polygon.
double signedArea(const Points& corners) {
    // Corners are taken relative to the first, which keeps the products small for a polygon far
    // from the origin. The square (0, 0), (1, 0), (1, 1), (0, 1) sums to 2, so its area is 1.
    double sum = 0;
    for (const auto& [from, to] : edgesOf(corners))
        sum += cross(minus(from, corners[0]), minus(to, corners[0]));
    return sum / 2;
}

/// One step of the Sutherland-Hodgman algorithm: cuts off what is not on the right of the line.
Points keepRightOf(const Line& line, const Points& corners) {
    Points kept;
    for (const auto& [from, to] : edgesOf(corners)) {
        const Side before = isOnRight(line.a, line.b, from);
        const Side now = isOnRight(line.a, line.b, to);
        // The sides differ here, so the two cross products cannot be equal and the division is
        // sound: 3 and -1 put the crossing 3/4 of the way. It goes in before `to`, to keep the
        // corners in order.
        if (before.isRight != now.isRight)
            kept.push_back(along(from, to, before.cross / (before.cross - now.cross)));
        if (now.isRight) kept.push_back(to);
    }
    return kept;
}

}  // namespace

PointList::PointList(const FlatList& flat) : points(tableToPoints(flat)) {}

PointList::PointList(const Group& group) {
    // Takes the positions as they are now; children that move later do not change the list.
    for (const auto& child : group.children()) points.push_back(child->position());
}

double polygonArea(const PointList& poly) {
    // The sign only tells the winding. Where a polygon crosses itself, parts wound in opposite
    // ways cancel out, so an even bow tie has area 0.
    return std::abs(signedArea(poly.points));
}

PolygonAreas polygonAreas(const std::vector<PointList>& list) {
    PolygonAreas areas;
    for (const PointList& poly : list) {
        areas.each.push_back({poly.points, polygonArea(poly)});
        // Adds each polygon in full, so ground that two of them share counts twice.
        areas.total += areas.each.back().area;
    }
    return areas;
}

bool isPointInPolygon(const PointList& poly, Point p) {
    bool inside = false;
    for (const auto& [from, to] : edgesOf(poly.points)) {
        // Only one end of an edge may lie on the row of `p`, so a ray through a corner is not
        // counted twice. Level edges never pass, which keeps the division below from meeting 0.
        const bool spansRow = (from.y < p.y) != (to.y < p.y);
        // Counts the edges left of `p`: in a square from 0 to 10, (5, 5) has just the one at x = 0
        // and is inside.
        if (spansRow && along(to, from, (p.y - to.y) / (from.y - to.y)).x < p.x) inside = !inside;
    }
    return inside;
}

std::optional<Points> isPointInPolygons(const std::vector<PointList>& list, Point p) {
    for (const PointList& poly : list) {
        // Where polygons overlap, their order in the list decides. The caller gets a copy.
        if (isPointInPolygon(poly, p)) return poly.points;
    }
    return std::nullopt;
}

bool isPolygonClockwise(const PointList& points) {
    // An area of 0, as of no points or points in a row, is not clockwise.
    return signedArea(points.points) > 0;
}

bool isPointConcave(Point a, Point b, Point c) {
    // From (0, 0) over (10, 0) to (10, 10), the directions out of `b` are 180 and 90, so the turn
    // is 90 and the answer true.
    return angleOf(b, a, c) >= 0;
}

std::optional<bool> isPolygonConcave(const PointList& points) {
    const Points& corners = points.points;
    const std::size_t count = corners.size();
    if (count < 3) return std::nullopt;
    for (std::size_t i = 0; i < count; ++i) {
        // The indices wrap, so the last two rounds test the corners next to the closing edge.
        if (!isPointConcave(corners[i], corners[(i + 1) % count], corners[(i + 2) % count])) return false;
    }
    return true;
}

std::vector<EdgeCrossing> polygonLineIntersection(const FlatList& flat, Point a, Point b, bool sort) {
    const Points corners = tableToPoints(flat);
    std::vector<EdgeCrossing> crossings;
    for (std::size_t id = 1; id <= corners.size(); ++id) {
        // Edges include their ends, so a crossing right at a corner can be listed for both edges
        // that meet there. The remainder leads the last edge back to the first corner.
        if (const auto at = doLinesIntersect(a, b, corners[id - 1], corners[id % corners.size()])) {
            crossings.push_back({*at, static_cast<int>(id)});
        }
    }
    if (sort) {
        std::ranges::sort(crossings, {}, [a](const EdgeCrossing& crossing) {
            // The edge number settles equal distances, as this sort does not keep the order of
            // equals by itself.
            return std::pair(lengthOf(a, crossing.at), crossing.id);
        });
    }
    return crossings;
}

std::optional<BoundingCentroid> getBoundingCentroid(const PointList& points) {
    // `minmax` must not be given an empty range.
    if (points.points.empty()) return std::nullopt;
    const auto [left, right] = std::ranges::minmax(points.points, {}, &Point::x);
    const auto [top, bottom] = std::ranges::minmax(points.points, {}, &Point::y);
    const Rect box{left.x, top.y, right.x, bottom.y};
    // The centroid is the middle of the box: for (0, 0), (10, 0), (0, 10) it is (5, 5), while
    // `midPointOfShape` gives about (3.33, 3.33).
    return BoundingCentroid{
        box.centre(), box.width(), box.height(), {box.left, box.right, box.top, box.bottom}};
}

std::optional<CentredPolygon> centrePolygon(const PointList& points) {
    const auto box = getBoundingCentroid(points);
    if (!box) return std::nullopt;
    // A square from 10 to 20 is centred on 15 and ends up from -5 to 5.
    return centrePolygon(points, box->centroid.x, box->centroid.y);
}

std::optional<CentredPolygon> centrePolygon(const PointList& points, double x, double y) {
    const auto box = getBoundingCentroid(points);
    if (!box) return std::nullopt;
    const auto [xMin, xMax, yMin, yMax] = box->bounding;
    CentredPolygon centred{.bounds = {x, y, box->width, box->height, xMin, yMin, xMax, yMax}};
    for (const Point point : points.points) centred.points.push_back(minus(point, {x, y}));
    return centred;
}

std::optional<Point> midPointOfShape(const FlatList& flat) {
    return avgMidPoint(tableToPoints(flat));
}

Overlap getPolygonIntersection(const PointList& subject, const PointList& clip) {
    // Without edges nothing would be cut, and the whole subject would come back as the overlap.
    if (clip.points.empty()) return {};
    Points inside = subject.points;
    // Each edge cuts what the one before left, so the remainder lies on the right of every edge.
    for (const Line& edge : edgesOf(clip.points)) inside = keepRightOf(edge, inside);
    return {inside, !inside.empty()};
}

Points tableToPoints(const FlatList& flat) {
    Points points;
    // Adding to `i` rather than subtracting from the unsigned size keeps an empty list from
    // wrapping round.
    for (std::size_t i = 0; i + 1 < flat.size(); i += 2) points.push_back({flat[i], flat[i + 1]});
    return points;
}

FlatList pointsToTable(const Points& points) {
    FlatList flat;
    for (const Point point : points) flat.insert(flat.end(), {point.x, point.y});
    return flat;
}

CountedPoints ensurePointsTable(const PointList& t) {
    return {t.points, t.points.size()};
}

Points copyToPointsTable(const PointList& t) {
    return t.points;
}

Points dedupePoints(const PointList& points, double minDistance) {
    Points kept;
    for (const Point point : points.points) {
        // Measures from the last point kept, not the last one seen: at 0, 1, 2, 3 on a line with a
        // distance of 1.5, 0 and 2 stay. At a distance of 0, only exact repeats go.
        if (kept.empty() || lengthOf(kept.back(), point) > minDistance) kept.push_back(point);
    }
    // Treats the list as a closed shape, whose end may repeat its start. At most one point is
    // dropped here.
    if (kept.size() > 1 && lengthOf(kept.back(), kept.front()) <= minDistance) kept.pop_back();
    return kept;
}

}  // namespace mirrowen::libMath
