/*
 * Checks the geometry helpers with small shapes whose results can be worked out by hand. The tests
 * share four corner points, a square and a notched version of it, in screen coordinates where y
 * grows downwards. Later tests build on the same shapes to cover edges, winding, clipping and
 * empty lists, and the last one covers the separate intersection object, which treats the ends of
 * segments differently.
 */
#include "script/lib/libMath.h"

#include "script/lib/Intersection.h"
#include "support/BarePlatform.h"

namespace mirrowen::libMath {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Optional;
using testing::UnorderedElementsAre;
using LibMath = BarePlatform;

// Allows for rounding in sines and roots. Results that must be exact are compared with EXPECT_EQ
// instead.
constexpr double slack = 1e-9;
constexpr Point origin{0, 0}, east{10, 0}, south{0, 10}, southEast{10, 10};
const Points square{origin, east, southEast, south};  // clockwise
// The extra corner cuts a triangle of area 25 out of the lower side, which leaves 75 of the
// square's 100.
const Points notched{origin, east, southEast, {5, 5}, south};

testing::Matcher<Point> at(double x, double y) {
    return FieldsAre(DoubleNear(x, slack), DoubleNear(y, slack));
}

Points reversed(const Points& points) {
    return {points.rbegin(), points.rend()};
}

TEST_F(LibMath, NumbersAnglesAndProducts) {
    // Rounding goes to the closest multiple: 13 / 5 = 2.6 becomes 3 * 5, and -12 / 5 = -2.4
    // becomes -2 * 5. An angle difference is corrected by one full turn at most, so 340 becomes
    // -20 but -900 becomes -540.
    const std::pair<double, double> cases[] = {
        {nearest(13, 5), 15},
        {nearest(-12, 5), -10},
        {fractionOf(8, 2), 0.25},
        {percentageOf(8, 2), 25},
        {clamp(0, 5, 1), 5},
        {angleOf(southEast, east), -90},
        {angleOf(origin, rotateTo(east, 175), rotateTo(east, -175)), -10},
        {smallestAngleDiff(170, -170), -20},
        {smallestAngleDiff(-900, 0), -540},
        {angleBetweenLines({{-1, 1}, origin}, {{-1, -1}, origin}), 270},
        {angleAt(east, origin, south), 45},
        {lengthOf(1, 1, 4, 5), 5},
        {lengthOf(Line{{1, 1}, {4, 5}}), 5},
        {dotProduct(Line{{1, 1}, {2, 3}}, Line{{1, 0}, {4, 4}}), 11},
        {dotProduct(2, 3, PI / 3), 3},
        {dotProduct(1, 2, 3, 4), 11},
        {b2CrossVectVect(east, south), 100},
    };
    // The distance from the start of the array is the index of the row, which names the failing
    // case.
    for (const auto& row : cases) EXPECT_NEAR(row.first, row.second, slack) << "row " << &row - cases;
    EXPECT_THROW(nearest(1, 0), std::invalid_argument);
    EXPECT_EQ(crossProduct({1, 2, 3}, {4, 5, 6}), Vector3(-3, 6, -3));
    EXPECT_EQ(crossProduct(east, south), Vector3(0, 0, 100));
}

TEST_F(LibMath, BearingStraightUpOrDownAgreesWithItsNeighbours) {
    // At zero the slope of the line has no finite value, so the bearing there is compared with
    // those just beside it. Straight down may come out as 180 or -180, hence the absolute value.
    for (const double x : {-1e-6, 0.0, 1e-6}) {
        EXPECT_NEAR(angleBetween(origin, {x, -10}), 0, 1e-3);
        EXPECT_NEAR(std::abs(angleBetween(origin, {x, 10})), 180, 1e-3);
    }
    EXPECT_EQ(angleBetween(origin, south), 180);
    EXPECT_EQ(angleBetween(origin, east), 90);
    EXPECT_EQ(angleBetween(east, origin), -90);
}

TEST_F(LibMath, AnAngleHoldsThePointsOnItsArms) {
    for (int step = 1; step < 50; ++step) {
        const Point arm{0.1 * step, 0.7};
        // The point lies on the arm, but rounding can put it a hair to either side, and it must
        // count as inside all the same.
        EXPECT_TRUE(isPointInAngle(origin, arm, east, {3 * arm.x, 3 * arm.y})) << step;
    }
    EXPECT_TRUE(isPointInAngle(origin, east, south, {3, 4}));
    EXPECT_FALSE(isPointInAngle(origin, east, south, {3, -1}));
}

TEST_F(LibMath, DerivedPoints) {
    // Given two lengths, extrudeToLen keeps the distance of 10 between them: 12 to 20 stretches it
    // to 12, 2 to 20 leaves it, and 2 to 6 cuts it to 6. Two equal points have no direction, so
    // the point stays. With false, GetClosestPoint may go beyond the end of the segment.
    const std::pair<Point, Point> cases[] = {
        {rotateTo(east, 90), south},
        {rotateTo(east, 90, {5, 5}), southEast},
        {forcesByAngle(10, 90), {0, -10}},
        {extrudeToLen(origin, east, 15), {15, 0}},
        {extrudeToLen(origin, east, 12, 20), {12, 0}},
        {extrudeToLen(origin, east, 2, 20), east},
        {extrudeToLen(origin, east, 2, 6), {6, 0}},
        {extrudeToLen(east, east, 5), east},
        {GetClosestPoint(origin, east, {15, 3}), east},
        {GetClosestPoint(origin, east, {15, 3}, false), {15, 0}},
        {GetClosestPoint(east, east, south), east},
        {reflectPointAcrossLine(0, 0, 1, 1, 10, 0), south},
        {midPointOfShape({0, 0, 6, 0, 0, 3}).value(), {2, 1}},
        {b2CrossVectFloat({1, 2}, 3), {6, -3}},
        {b2CrossFloatVect(3, {1, 2}), {-6, 3}},
    };
    for (const auto& row : cases)
        EXPECT_THAT(row.first, at(row.second.x, row.second.y)) << "row " << &row - cases;

    Point vector{3, 4}, none;
    // The vector is changed in place and its old length returned. A zero vector stays as it is,
    // with no division by its length.
    EXPECT_EQ(normalise(vector), 5);
    EXPECT_THAT(vector, at(0.6, 0.8));
    EXPECT_EQ(normalise(none), 0);
    EXPECT_EQ(none, origin);
}

TEST_F(LibMath, SegmentsCrossUpToTheirEnds) {
    EXPECT_THAT(getLineIntersection(0, 0, 10, 10, 0, 4, 20, 4), Optional(at(4, 4)));
    // A shared end point counts as a crossing.
    EXPECT_THAT(getLineIntersection({origin, east}, {east, southEast}), Optional(at(10, 0)));
    // The first segment stops at (4, 4), short of the other line, which it would meet at (5, 5).
    EXPECT_FALSE(doLinesIntersect(origin, {4, 4}, east, south));
    EXPECT_FALSE(doLinesIntersect(east, south, origin, {4, 4}));
    // These overlap on one line and so have no single crossing point.
    EXPECT_FALSE(doLinesIntersect(origin, east, {5, 0}, {15, 0}));

    const Line floor{south, southEast};
    // The move from (1, 9) by (4, 4) would end at (5, 13), 3 below the floor at 10, so it is
    // mirrored to 3 above it.
    EXPECT_THAT(bouncePointAgainstLine(floor, {1, 9, {4, 4}}), Optional(FieldsAre(at(5, 7), at(3, 9))));
    EXPECT_FALSE(bouncePointAgainstLine(floor, {1, 1, {4, 4}}));
}

TEST_F(LibMath, PolygonsComeInThreeForms) {
    Group& group = stage.addGroup();
    for (const Point corner : notched) addSquare(group, {corner.x, corner.y});
    FlatList flat = pointsToTable(notched);
    // A last number without a partner must be ignored.
    flat.push_back(99);
    for (const PointList& form : {PointList(notched), PointList(flat), PointList(group)}) {
        EXPECT_THAT(ensurePointsTable(form), FieldsAre(notched, 5));
    }
    const PolygonAreas areas = polygonAreas({group, flat, reversed(square)});
    EXPECT_EQ(areas.each.at(1).area, 75);
    // 75 + 75 + 100: the reversed square adds its area as a positive number.
    EXPECT_EQ(areas.total, 250);
}

TEST_F(LibMath, InsideAndWinding) {
    // Of two opposite edges, the left one is outside and the right one inside, so a point on an
    // edge shared by two neighbours belongs to one of them.
    EXPECT_FALSE(isPointInPolygon(square, {0, 5}));
    EXPECT_TRUE(isPointInPolygon(square, {10, 5}));
    EXPECT_TRUE(isPointInPolygon(notched, {7, 5}));
    // The point lies in the notch, so the first polygon is passed over and the square is found.
    EXPECT_EQ(isPointInPolygons({notched, square}, {5, 8}), square);
    EXPECT_FALSE(isPointInPolygons({notched, square}, {11, 8}));

    EXPECT_TRUE(isPolygonClockwise(notched));
    EXPECT_FALSE(isPolygonClockwise(reversed(notched)));
    // True goes with the square and false with the notched outline. Two points give no answer.
    EXPECT_EQ(isPolygonConcave(square), true);
    EXPECT_EQ(isPolygonConcave(notched), false);
    EXPECT_EQ(isPolygonConcave({origin, east}), std::nullopt);
}

TEST_F(LibMath, CrossingsNameTheirEdges) {
    const FlatList flat = pointsToTable(square);
    // Edges are numbered from 1, and the fourth leads from the last corner back to the first. The
    // default order is that of the edges. With the flag set, crossings are sorted from the start
    // of the line, which here enters on the left.
    const auto right = FieldsAre(at(10, 5), 2), closing = FieldsAre(at(0, 5), 4);
    EXPECT_THAT(polygonLineIntersection(flat, {-5, 5}, {15, 5}), ElementsAre(right, closing));
    EXPECT_THAT(polygonLineIntersection(flat, {-5, 5}, {15, 5}, true), ElementsAre(closing, right));
}

TEST_F(LibMath, ClipsOnePolygonByAnother) {
    const Overlap overlap = getPolygonIntersection(FlatList{6, 7, 20, 7, 20, 20, 6, 20}, square);
    EXPECT_TRUE(overlap.intersects);
    // The result mixes a corner of each polygon, (6, 7) and (10, 10), with the two points where
    // their edges cross. Their order is left open.
    EXPECT_THAT(overlap.points, UnorderedElementsAre(at(6, 7), at(10, 7), at(10, 10), at(6, 10)));
    EXPECT_FALSE(getPolygonIntersection(FlatList{20, 0, 30, 0, 30, 10}, square).intersects);
}

TEST_F(LibMath, BoundsHoldFarFromTheOrigin) {
    // Bounds that began at some fixed large number instead of a point of the list would go wrong
    // this far out.
    const Points far{{2e8, -3e8}, {2e8 + 4, -3e8 + 2}};
    EXPECT_THAT(getBoundingCentroid(far).value(),
                FieldsAre(at(2e8 + 2, -3e8 + 1), 4, 2, FieldsAre(2e8, 2e8 + 4, -3e8, -3e8 + 2)));
    EXPECT_THAT(centrePolygon(far).value().points, ElementsAre(at(-2, -1), at(2, 1)));
    EXPECT_THAT(centrePolygon(FlatList{1, 2, 4, 8}, 1, 1).value(),
                FieldsAre(ElementsAre(at(0, 1), at(3, 7)), FieldsAre(1, 1, 3, 6, 1, 2, 4, 8)));
}

TEST_F(LibMath, DedupeAlwaysKeepsTheFirstPoint) {
    EXPECT_EQ(dedupePoints({origin, origin, east, south, east, origin}), (Points{origin, east, south, east}));
    // A point at exactly the tolerance is dropped, as (2, 0) is. The comparison covers all points
    // kept so far, so (0, 2) goes because of the origin and not its neighbour.
    EXPECT_EQ(dedupePoints({origin, {2, 0}, {3, 0}, east, {0, 2}}, 2), (Points{origin, {3, 0}, east}));
    EXPECT_EQ(dedupePoints(Points{east}), Points{east});
    EXPECT_EQ(dedupePoints({east, east}, 1), Points{east});
}

// With no points there is nothing to divide by or to index, so each helper has to return zero,
// false or an empty result early.
TEST_F(LibMath, EmptyListsGiveEmptyResults) {
    const Points none;
    EXPECT_EQ(polygonArea(none), 0);
    EXPECT_FALSE(isPointInPolygon(none, origin) || isPolygonClockwise(none));
    EXPECT_FALSE(avgMidPoint(none) || midPointOfShape({}) || getBoundingCentroid(none) ||
                 centrePolygon(none));
    EXPECT_FALSE(getPolygonIntersection(none, square).intersects ||
                 getPolygonIntersection(square, none).intersects);
    EXPECT_THAT(polygonLineIntersection({}, origin, east), IsEmpty());
    EXPECT_THAT(dedupePoints(none), IsEmpty());
}

TEST_F(LibMath, IntersectionObject) {
    const Intersection& finder = newIntersection(stage);
    EXPECT_THAT(finder.InterLineLine(origin, southEast, {0, 4}, {20, 4}), Optional(at(4, 4)));
    EXPECT_FALSE(finder.InterLineLine(origin, {4, 4}, east, south));
    // Here a shared end point does not count, unlike with getLineIntersection.
    EXPECT_FALSE(finder.InterLineLine(origin, east, east, {10, -10}));
    // The last argument is half the side, so the square reaches from 0 to 10. The crossings come
    // left first although the line runs from right to left.
    EXPECT_THAT(finder.InterLineSqr({15, 4}, {-5, 4}, {5, 5}, 5), ElementsAre(at(0, 4), at(10, 4)));
    EXPECT_THAT(finder.InterLineSqr({4, 15}, {4, -5}, {5, 5}, 5), ElementsAre(at(4, 0), at(4, 10)));
    // The second point only gives the direction, so the ray goes on past it, and the farther
    // crossing comes first. A tangent gives one point, and a ray without direction gives none.
    EXPECT_THAT(finder.InterRayCir(origin, {1, 0}, east, 2), ElementsAre(at(12, 0), at(8, 0)));
    EXPECT_THAT(finder.InterRayCir(origin, east, {5, 5}, 5), ElementsAre(at(5, 0)));
    EXPECT_THAT(finder.InterRayCir(origin, east, {5, 5}, 4), IsEmpty());
    EXPECT_THAT(finder.InterRayCir(east, east, east, 4), IsEmpty());
}

}  // namespace
}  // namespace mirrowen::libMath
