/*
 * Checks traces from the dots along a single line and the parsing of stroke tables up to whole
 * traces on the stage. Tests with the fixture start from a settled menu and step the clock by 1
 * ms, the default of Launch, so positions and call-backs can be checked to the moment.
 */
#include "trace/classTrace.h"

#include "support/Play.h"

namespace mirrowen {
namespace {

using testing::ElementsAre;
using testing::Key;
using testing::SizeIs;

class Tracing : public testing::Test {
protected:
    Tracing() { play.reachMenu(); }
    Trace* newTrace(const std::string& key) {
        return play.game.classTrace->newTrace(play.platform.stage, key);
    }

    Play play;
};

TEST(DotPath, StepsFivePointsAndEndsOnItsGoal) {
    // A length of 36 gives dots at 0, 5 and so on to 35, then the goal: 9. For 51.5 the tenth dot
    // is at 45 and the eleventh is the goal, so the last gap is 6.5. Even a length of 0 has two
    // dots.
    for (const auto& [length, dots] : {std::pair{0.0, 2}, {5, 2}, {5.5, 3}, {36, 9}, {50, 11}, {51.5, 11}}) {
        const std::vector<Point> path = dotPath({10, 20}, {10, 20 + length});
        ASSERT_THAT(path, SizeIs(dots)) << length;
        EXPECT_DOUBLE_EQ(path[dots - 2].y, 20 + 5 * (dots - 2)) << length;
        EXPECT_EQ(path.back(), (Point{10, 20 + length}));
    }
}

TEST(StrokeTable, LeavesOutWhatCannotBeTraced) {
    // `b` has a single point, `c` has no stroke, and the points of `d` are too short or not
    // numbers. None of them costs `a` its place.
    EXPECT_THAT(
        parseStrokes(R"({"a": [[[1, 2], [3, 4]]], "b": [[[1, 2]]], "c": [], "d": [[[1], [2, "x"]]]})"),
        ElementsAre(Key("a")));
    EXPECT_TRUE(parseStrokes("[1").empty());
}

TEST_F(Tracing, KnowsOneToNineAndEveryLetter) {
    for (const Names& keys : {Global::number, Global::alphabet}) {
        for (const std::string& key : keys)
            EXPECT_EQ(newTrace(key) != nullptr, key != "0" && key != "10") << key;
    }
    EXPECT_THAT(play.eventsOf("missing", "trace/"), testing::IsEmpty());
}

TEST_F(Tracing, CallsBackAfterItsLastPoint) {
    const std::map<std::string, Ms> times{{"1", 4900ms}, {"2", 4900ms}, {"3", 4300ms}, {"4", 5500ms},
                                          {"5", 5200ms}, {"6", 4300ms}, {"7", 3400ms}, {"8", 5500ms},
                                          {"9", 4600ms}, {"a", 5800ms}};
    std::map<std::string, Ms> ended;
    const Ms begin = play.now();
    // All ten run side by side, so 6 s cover the longest, 5.8 s. One that never calls back reads
    // as 0 ms below and fails.
    for (const auto& [key, time] : times)
        newTrace(key)->autoTrace([&, key = key] { ended[key] = play.now() - begin; });
    play.wait(6s);
    for (const auto& [key, time] : times) EXPECT_THAT(ended[key], IsAbout(time)) << key;
}

TEST_F(Tracing, LeadsTheDotsWithTheArrowAndLiftsBetweenStrokes) {
    struct Moment {
        Ms at;
        Point arrow;
        std::size_t newDots;
    };
    const std::vector<Moment> moments{
        {399ms, {75, 153}, 0},       // waiting on the first point
        {550ms, {100, 125}, 9},      // half way from the first point to the third
        {3099ms, {147, 293.9}, 65},  // down the stem
        {3699ms, {147, 294}, 6},     // resting at its foot while the brush is lifted
        {3700ms, {111, 294}, 9},     // on the second stroke
        {4900ms, {219, 294}, 27},
    };
    Trace& one = *newTrace("1");
    const Ms begin = play.now();
    one.autoTrace();
    std::size_t dots = 0;
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.at.count());
        // Each moment counts from `begin`, so waiting errors don't add up. The dots do: 0, 9, 74,
        // 80, 89 and 116.
        play.wait(begin + moment.at - play.now());
        EXPECT_NEAR(one.muiten.x, moment.arrow.x, 0.1);
        EXPECT_NEAR(one.muiten.y, moment.arrow.y, 0.1);
        EXPECT_THAT(one.gPoint.children(), SizeIs(dots += moment.newDots));
    }
}

TEST_F(Tracing, TakesANewColourForItsDotsButNotItsOutline) {
    const Color red{1, 0, 0};
    Trace& seven = *newTrace("7");
    // Set between making and tracing, when the outline is already there and the dots are not.
    play.game.classTrace->setColor(red);
    seven.autoTrace();
    play.wait(1s);
    EXPECT_EQ(seven.stroke.fillColor(), Color{});
    EXPECT_EQ(seven.gPoint.children().at(0)->fillColor(), red);
    EXPECT_EQ(newTrace("7")->stroke.fillColor(), red);
}

}  // namespace
}  // namespace mirrowen
