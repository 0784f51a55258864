// Every registered mini-game is played to its end by every road. A new scene is covered by registering it.
#include "support/Play.h"

namespace mirrowen {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

// The .0 keeps the fraction: 1000.0 / 60 is about 16.67 ms, where whole numbers would give 16.
constexpr Ms frame{1000.0 / 60};

class EveryScene : public testing::TestWithParam<std::string> {
protected:
    /// The visit ends once, and the next mini-game can be played.
    static void expectToGoOn(Play& play, std::size_t praises, int counted) {
        // A failed ASSERT returns from this helper only, so the calling test still runs on after
        // it.
        ASSERT_TRUE(play.waitForNextScene());
        EXPECT_THAT(play.praises(), SizeIs(praises));
        EXPECT_EQ(play.global.countComplete, counted);
        EXPECT_TRUE(play.global.visit);
        // After the change of scene, input may stay locked for a while. Ten seconds is the limit
        // for it to open.
        EXPECT_TRUE(play.waitUntil([&play] { return !play.global.isTouch; }, 10s));
    }

    /// This one counts itself solved after ten seconds, whatever the child does.
    static int countWhenLeftAlone() { return GetParam() == "script.play2.play19" ? 1 : 0; }

    // Taps one target and leaves the others untouched. A scene that has no targets yet is simply
    // left alone.
    static void startAndTapOnce(Play& play) {
        play.start(GetParam());
        const auto targets = play.targets();
        if (!targets.empty()) play.tap(targets.back().bounds.centre());
    }
};

TEST_P(EveryScene, IsSolvedByTapsWithNothingMissing) {
    // Each pause is also the seed, so the quick round plays with seed 50 and the slow one with
    // seed 3000.
    for (const Ms pause : {50ms, 3000ms}) {
        Play play({.seed = static_cast<std::uint64_t>(pause.count()), .frame = frame});
        play.start(GetParam());
        ASSERT_TRUE(play.solveByTaps(pause));
        expectToGoOn(play, 1, 1);
        // ADD_FAILURE does not stop the test, so one run lists each missing thing by its text.
        for (const Harness::Event& missing : play.eventsOf("missing")) ADD_FAILURE() << missing.text;
    }
}

TEST_P(EveryScene, GoesOnWhenLeftAlone) {
    Play play({.frame = frame});
    play.start(GetParam());
    expectToGoOn(play, 1, countWhenLeftAlone());
}

TEST_P(EveryScene, PlaysItselfOnAuto) {
    Play play({.frame = frame});
    play.start(GetParam());
    play.press(Play::BarButton::autoPlay);
    expectToGoOn(play, 1, 0);
}

TEST_P(EveryScene, IsSkippedWithoutPraise) {
    Play play({.frame = frame});
    play.start(GetParam());
    play.press(Play::BarButton::skip);
    expectToGoOn(play, 0, 0);
}

TEST_P(EveryScene, IsLeftForTheMenuOnHome) {
    Play play({.frame = frame});
    play.start(GetParam());
    play.press(Play::BarButton::home);
    // A fixed wait instead of waitForNextScene, so a late step that led away from the menu again
    // would show.
    play.wait(60s);
    EXPECT_EQ(play.scene(), "script.menu");
    EXPECT_THAT(play.praises(), IsEmpty());
}

TEST_P(EveryScene, EndsWithEverySoundMissing) {
    // With true the scene is solved by taps. With false it gets one tap and must then end by
    // itself.
    for (const bool byTaps : {true, false}) {
        Play play({.frame = frame, .withoutSounds = true});
        if (byTaps) {
            play.start(GetParam());
            ASSERT_TRUE(play.solveByTaps(500ms));
        } else {
            startAndTapOnce(play);
        }
        EXPECT_TRUE(play.waitForNextScene());
    }
}

// The suite has no prefix. The scene names contain dots, which GoogleTest does not allow in test
// names, so testNameOf supplies the names.
INSTANTIATE_TEST_SUITE_P(, EveryScene, testing::ValuesIn(allMiniGames()),
                         [](const auto& info) { return testNameOf(info.param); });

}  // namespace
}  // namespace mirrowen
