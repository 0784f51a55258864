// Wrong answers, and steps that are still pending when the control bar is used.
#include "support/Play.h"

namespace mirrowen {
namespace {

TEST(Wishes, AWrongItemIsNamedAndStillHasToBeFound) {
    Play play;
    play.start("script.play2.play20");
    play.wait(1s);
    const Ms begin = play.now();
    for (const double x : {640, 340, 490}) {
        play.tap({x, 200});
        play.wait(1s);
    }
    EXPECT_THAT(play.spoken(begin), testing::SizeIs(3));
    EXPECT_EQ(play.global.countComplete, 0);
    play.tap({640, 200});
    EXPECT_EQ(play.global.countComplete, 1);
}

TEST(MemoryPairs, OnlyTheTwinsSolveItAndAWrongPairClosesAgain) {
    int solved = 0;
    for (const auto& [first, second] : {std::pair{310.0, 470.0}, {310.0, 630.0}, {470.0, 630.0}}) {
        Play play;
        play.start("script.play1.play14");
        play.wait(1s);
        const Ms begin = play.now();
        for (const double x : {first, second}) play.tap({x, 240});
        play.wait(clip + 850ms);
        const Names said = play.spoken(begin);
        const bool twins = said.at(0) == said.at(1);
        solved += play.global.countComplete;
        EXPECT_EQ(play.global.countComplete, twins ? 1 : 0);
        EXPECT_EQ(play.global.isTouch, twins);
        EXPECT_THAT(play.find("the12.png"), testing::SizeIs(twins ? 1u : 3u));
    }
    EXPECT_EQ(solved, 1);
}

TEST(MatchGames, PendingStepsNeitherUnlockNorCountAfterASkip) {
    const std::vector<std::pair<std::string, std::vector<Point>>> cases{
        {"script.play2.play20", {{340, 200}}},
        {"script.play1.play17", {{430, 330}}},
        {"script.play1.play14", {{310, 240}, {470, 240}}},
        {"script.play1.play14", {{310, 240}, {630, 240}}},
        {"script.play1.play14", {{470, 240}, {630, 240}}},
    };
    for (const auto& [scene, taps] : cases) {
        Play play;
        play.start(scene);
        play.wait(1s);
        for (const Point at : taps) play.tap(at);
        ASSERT_TRUE(play.global.isTouch) << scene;
        play.press(Play::BarButton::skip);
        play.wait(2s);
        EXPECT_TRUE(play.global.isTouch) << scene;
        EXPECT_EQ(play.global.countComplete, 0) << scene;
    }
}

}  // namespace
}  // namespace mirrowen
