// What the learning, tracing and counting games teach, and how they take a child's impatience.
#include <set>

#include "support/Play.h"

namespace mirrowen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr Ms frame{1000.0 / 60};

/// "image/number/7.png" gives "7".
std::string shown(Play& play, const std::string& folder) {
    const std::string path = play.find(folder).at(0).name;
    const std::size_t from = path.find(folder) + folder.size();
    // Takes what stands between the folder and the last dot. For "image/number/7.png" and
    // "image/number/", from is 13 and the dot is at 14, which leaves "7". The folder may also end
    // inside a file name, as "trace/stroke" does.
    return path.substr(from, path.rfind('.') - from);
}

void waitForPraise(Play& play) {
    ASSERT_TRUE(play.waitUntil([&play] { return !play.praises().empty(); }));
}

TEST(RunningCount, AutoPlayCarriesOnFromQuickTaps) {
    for (const char* scene : {"script.play3.play7", "script.play2.play1", "script.play2.play2"}) {
        SCOPED_TRACE(scene);
        Play play({.frame = frame});
        play.start(scene);
        const Ms begin = play.now();
        // The targets are asked for again before each tap, since a thing that has been counted is
        // no longer a target.
        for (int tap = 0; tap < 4; ++tap) play.tap(play.targets().back().bounds.centre());
        play.wait(1s);
        // Four quick taps must leave one number on the screen, the 4, with no earlier ones beside
        // it.
        EXPECT_THAT(play.find("image/number/"), SizeIs(1));
        EXPECT_EQ(shown(play, "image/number/"), "4");

        play.press(Play::BarButton::autoPlay);
        waitForPraise(play);
        Names said = play.spoken(begin);
        // The last clip is the praise just waited for. Without it only the count remains: 1 to 4
        // from the taps and 5 to 9 from auto play, none twice.
        said.pop_back();
        EXPECT_THAT(said, ElementsAre("number/1", "number/2", "number/3", "number/4", "number/5", "number/6",
                                      "number/7", "number/8", "number/9"));
        EXPECT_THAT(play.targets(), IsEmpty());
        // The taps did not finish the scene, so it does not count as solved by the child.
        EXPECT_EQ(play.global.countComplete, 0);
    }
}

TEST(RunningCount, EndsOnHowManyThereWere) {
    const std::map<std::string, std::string> things{
        {"script.play3.play13", "ca1"}, {"script.play1.play6", "chim2"}, {"script.play2.play8", "traicay"}};
    for (const auto& [scene, picture] : things) {
        for (std::uint64_t seed = 1; seed <= 4; ++seed) {
            Play play({.seed = seed, .frame = frame});
            play.start(scene);
            // Counted before the first tap, because the things may be gone once the scene is
            // solved.
            const std::size_t total = play.find(picture).size();
            ASSERT_TRUE(play.solveByTaps(50ms));
            EXPECT_EQ(play.spoken().back(), "number/" + std::to_string(total)) << scene;
        }
    }
}

TEST(Sink, GoesDownBehindALineThatStays) {
    Play play;
    play.start("script.play3.play13");
    const Play::Object fish = play.find("ca1").front();
    play.tap(fish.bounds.centre());
    for (int step = 0; step < 6; ++step) {
        play.wait(100ms);
        // The mask has to move against the fish to keep its edge in place. When y is 30, maskY
        // must be -50, so that the sum stays -20.
        EXPECT_NEAR(fish.node->y + fish.node->maskY, -20, 0.001);
    }
    // At the end the fish has sunk by exactly its own height.
    EXPECT_EQ(fish.node->y, fish.node->height());
}

TEST(TitleEnding, IsSaidAfterTheTitleUnlessATapCutsThatShort) {
    const std::map<std::string, std::string> folders{{"script.play3.play10", "alphabet/"},
                                                     {"script.play3.play16", "number/"}};
    for (const auto& [scene, folder] : folders) {
        for (const bool tapped : {false, true}) {
            Play play;
            play.start(scene);
            const std::string taught = shown(play, "image/" + folder);
            // The title shows a capital while the file name may hold a small letter: "a" becomes
            // "A". A digit such as "7" passes through toupper unchanged.
            const std::string ending(1, static_cast<char>(std::toupper(taught.back())));
            EXPECT_THAT(play.find("Let's learn").at(0).name, testing::EndsWith(ending));
            if (tapped) play.tapOn("image/" + folder);
            play.wait(clip - 100ms);
            // The dot closes the name; without it "number/1" would also match "number/10".
            const auto said = play.eventsOf("sound", folder + taught + '.');
            ASSERT_THAT(said, SizeIs(1)) << scene;
            // A tap brings the name forward to 500 ms. Without one it waits until the title, one
            // clip long, is over.
            EXPECT_THAT(said[0].t, IsAbout(tapped ? 500ms : clip));
        }
    }
}

TEST(Lesson, ThatCountsLateIsTheChildsFromTheTap) {
    for (const char* scene : {"script.play3.play10", "script.play3.play16"}) {
        Play play;
        play.start(scene);
        ASSERT_TRUE(play.solveByTaps(1ms));
        // Auto play is called after the last tap but before the scene has counted. The taps came
        // first, so the scene must still count as solved.
        play.global.autoPlay();
        ASSERT_TRUE(play.waitUntil([&play] { return play.global.countComplete == 1; })) << scene;
        const Ms counted = play.now();
        waitForPraise(play);
        // The praise follows the count after 300 ms in the first scene and 200 ms in the second.
        EXPECT_THAT(play.now() - counted, IsAbout(std::string(scene).ends_with("10") ? 300ms : 200ms));
    }
}

TEST(NumberTrace, ShowsEachDigitOnceWithThatManyPictures) {
    Play play({.frame = frame});
    std::set<std::string> digits;
    for (int visit = 0; visit < 9; ++visit) {
        // Another scene comes in between, so that each start of the tracing scene is a new visit.
        play.start("script.play1.play1");
        play.start("script.play2.play5");
        play.wait(100ms);
        const std::string digit = shown(play, "trace/stroke");
        digits.insert(digit);
        // Drops what earlier visits left behind. Otherwise an old praise would end the wait below
        // at once.
        play.events.clear();
        play.global.autoPlay();
        waitForPraise(play);
        EXPECT_THAT(play.find("image/vocabulary/"), SizeIs(std::stoi(digit)));
    }
    // Nine visits must give nine different digits, so none is repeated before all have been shown.
    EXPECT_THAT(digits, SizeIs(9));
}

TEST(LetterLessons, SayTheLetterForAWordThatBeginsWithIt) {
    for (const char* scene : {"script.play2.play6", "script.play3.play10"}) {
        Play play({.seed = 5, .frame = frame});
        play.start(scene);
        ASSERT_TRUE(play.solveByTaps());
        waitForPraise(play);
        const std::string word = shown(play, "image/vocabulary/");
        const Names said = play.spoken();
        // The range leaves out the last clip, the praise, and takes the three before it. For the
        // word "ant" these are alphabet/a, other/for and vocabulary/ant.
        EXPECT_THAT(Names(said.end() - 4, said.end() - 1),
                    ElementsAre("alphabet/" + word.substr(0, 1), "other/for", "vocabulary/" + word));
    }
}

TEST(TwoCases, AutoPlayFinishesOnlyTheOtherForm) {
    Play play({.frame = frame});
    play.start("script.play2.play11");
    const std::string letter = shown(play, "thuong/");
    const Ms begin = play.now();
    play.tapOn("thuong/");
    // Auto play is not pressed here: after the one tap the scene is left alone and has to finish
    // by itself.
    waitForPraise(play);
    EXPECT_THAT(play.spoken(begin), ElementsAre("other/lowercase", "alphabet/" + letter, "other/uppercase",
                                                "alphabet/" + letter, testing::_));
    play.wait(clip + 400ms);
    EXPECT_THAT(play.find("image/alphabet/"), SizeIs(2));
}

TEST(RisingBalloons, DoNotPileUpAndStopCountingAtTen) {
    Play play({.frame = frame});
    play.start("script.play1.play11");
    play.wait(20s);
    // However long nobody taps, at most five balloons may be on the screen.
    EXPECT_THAT(play.find("balloon/day"), SizeIs(testing::Le(5)));

    ASSERT_TRUE(play.solveByTaps(1500ms));
    // Taps the balloons that are left after the scene is solved. They must not add to the ten
    // numbers checked below.
    for (const Play::Object& balloon : play.find("balloon/b")) play.tap(balloon.bounds.centre());
    waitForPraise(play);
    EXPECT_THAT(play.eventsOf("sound", "number/"), SizeIs(10));
}

TEST(RisingBalloons, GoToTheRemoteOneAtATime) {
    Play play({.platform = "tvos", .frame = frame});
    play.start("script.play1.play11");
    for (int released = 1; released <= 6; ++released) {
        // Holds the balloon's parent node, so that its y can be read after the wait, when it has
        // risen further.
        const Handle<Node> newest = *play.find("balloon/day").back().node->parent();
        // The first wait is 50 ms longer, which puts the checks at 1250, 2450, 3650 ms and so on,
        // 50 ms past each multiple of 1200.
        play.wait(released == 1 ? 1250ms : 1200ms);
        ASSERT_TRUE(play.focus());
        EXPECT_NEAR(play.focus()->centre().y, newest->y, 1);
    }
}

}  // namespace
}  // namespace mirrowen
