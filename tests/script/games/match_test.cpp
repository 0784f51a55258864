// Wrong answers, quick fingers, and steps that are still pending when the control bar is used.
#include <set>

#include "support/Play.h"

namespace mirrowen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// The pictures with `part` in their name whose middles lie in `area`.
std::vector<Play::Object> picturesIn(Play& play, const Rect& area, const std::string& part) {
    std::vector<Play::Object> found = play.find(part);
    // The middle decides, so a picture that only reaches into the area with an edge is left out.
    std::erase_if(found, [&area](const Play::Object& each) { return !area.contains(each.bounds.centre()); });
    return found;
}

/// "image/number/3.png" gives "number/3".
std::string clipOf(const Play::Object& picture) {
    // Cuts by length: 6 characters for "image/" and 4 for the extension make the 10. A path with
    // another top folder or a longer extension would come out wrong.
    return picture.name.substr(6, picture.name.size() - 10);
}

// The four numbers are left, top, right and bottom. frogThought, for example, is 150 wide and 200
// high.
constexpr Rect wishBubble{0, 100, 200, 280};
constexpr Rect wishClouds{200, 200, 800, 400};
constexpr Rect frogThought{650, 100, 800, 300};
constexpr Rect frogBubbles{250, 200, 620, 400};

TEST(Wishes, AWrongItemIsNamedAndStillHasToBeFound) {
    Play play;
    play.start("script.play2.play20");
    play.wait(1s);
    const Ms begin = play.now();
    // The item at 640 is the last wish, so the first tap on it is wrong, though it is named. The
    // other two are then right, and only the second tap on 640 completes the scene.
    for (const double x : {640, 340, 490}) {
        play.tap({x, 200});
        play.wait(1s);
    }
    EXPECT_THAT(play.spoken(begin), SizeIs(3));
    EXPECT_EQ(play.global.countComplete, 0);
    play.tap({640, 200});
    EXPECT_EQ(play.global.countComplete, 1);
}

TEST(Wishes, TheBubbleShowsOnlyTheNextWishWhicheverNameEndsFirst) {
    // Counts the seeds where the second name is shorter than the first and so ends before it. The
    // check after the loop makes sure that this case really came up.
    int overtaken = 0;
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        // Without a fixed clip length the names differ in duration, which this test depends on.
        Play play({.seed = seed, .clipLength = std::nullopt});
        play.start("script.play1.play27");
        // The clouds are built in the order of asking.
        const auto items = picturesIn(play, wishClouds, "vocabulary/");
        ASSERT_THAT(items, SizeIs(3));
        std::vector<Ms> lengths;
        for (const Play::Object& item : {items[0], items[1]}) {
            // Both taps come at the same moment, so the two names run side by side and the shorter
            // one ends first.
            play.tap(item.bounds.centre());
            lengths.push_back(play.global.openSound(clipOf(item)).duration());
        }
        overtaken += lengths[1] < lengths[0];
        // Looks twice: 310 ms after the second name ends, and two seconds later. With a second
        // name of 600 ms that is at 910 and 2910 ms.
        for (const Ms wait : {lengths[1] + 310ms, Ms(2s)}) {
            play.wait(wait);
            const auto wishes = picturesIn(play, wishBubble, "vocabulary/");
            ASSERT_THAT(wishes, SizeIs(1)) << seed;
            // Two wishes are fulfilled, so the third is the only one that may be in the bubble.
            EXPECT_EQ(wishes[0].name, items[2].name);
        }
    }
    EXPECT_GT(overtaken, 0) << "no seed has a short name after a longer one";
}

TEST(Wishes, OnlyTheFirstLetterLeavesThePoolAndTheOthersAreOfItsKind) {
    Play play({.frame = 20ms});
    std::set<std::string> firsts;
    for (std::size_t visit = 1; visit <= 24; ++visit) {
        play.enter("script.menu");
        play.start("script.play1.play21");
        Names letters;
        for (const auto& item : picturesIn(play, wishClouds, "alphabet/"))
            letters.push_back(clipOf(item).substr(9));
        ASSERT_THAT(letters, SizeIs(3));
        EXPECT_NE(letters[1], letters[2]);
        EXPECT_THAT(lettersLike(letters[0]), testing::IsSupersetOf({letters[1], letters[2]}));
        // insert reports false in second when the letter is already in the set, so a first letter
        // that came back fails here.
        EXPECT_TRUE(firsts.insert(letters[0]).second) << letters[0] << " came first twice";
        // Each visit takes one letter from the 26, although three are shown. After the 24th visit
        // two are left.
        EXPECT_THAT(play.global.play21_1.left(), SizeIs(26 - visit));
    }
    play.enter("script.menu");
    play.start("script.play1.play26");
    // The pool held two letters before this scene started, so 26 can only come from a refill.
    EXPECT_THAT(play.global.play21_1.left(), SizeIs(26)) << "the numbers' scene refills it too";
}

class FrogGame : public testing::Test {
protected:
    // If the ASSERT fails here, GoogleTest does not run the test body, so the tests can rely on
    // wanted and other being set.
    void SetUp() override {
        play.start("script.play3.play12");
        const auto numbers = picturesIn(play, frogBubbles, "number/");
        ASSERT_THAT(numbers, SizeIs(2));
        // True when the first number found is the one the frog is thinking of. The remaining one
        // becomes other.
        const bool leftFirst = numbers[0].name == thought();
        wanted = numbers[leftFirst ? 0 : 1];
        other = numbers[leftFirst ? 1 : 0];
    }

    // Throws when the thought is empty, so it is only for moments when one must be showing.
    std::string thought() { return picturesIn(play, frogThought, "number/").at(0).name; }

    Play play;
    Play::Object wanted{};
    Play::Object other{};
};

TEST_F(FrogGame, AWrongBubbleIsNamedStopsBobbingAndStillHasToBeFound) {
    const Ms begin = play.now();
    play.tap(other.bounds.centre());
    play.wait(1s);
    EXPECT_THAT(play.spoken(begin), ElementsAre(clipOf(other)));
    EXPECT_EQ(thought(), wanted.name);
    // The bubble must rest by now. Its top is compared exactly 150 ms later, and any bobbing in
    // between would have moved it.
    const double restingTop = other.node->contentBounds().top;
    play.wait(150ms);
    EXPECT_EQ(other.node->contentBounds().top, restingTop);

    play.tap(wanted.bounds.centre());
    play.wait(1s);
    // The number that was tapped wrongly is now the one wanted, and its bubble must still accept a
    // tap.
    EXPECT_EQ(thought(), other.name);
    EXPECT_EQ(play.global.countComplete, 0);
    play.tap(other.bounds.centre());
    EXPECT_EQ(play.global.countComplete, 1);
}

TEST_F(FrogGame, NoThoughtComesBackOnceAutoPlayHasEndedIt) {
    play.tap(wanted.bounds.centre());
    // No time passes after the tap, so the next thought is still to come when auto play takes
    // over.
    play.global.autoPlay();
    play.wait(1s);
    EXPECT_THAT(picturesIn(play, frogThought, "number/"), IsEmpty());
}

TEST(MemoryPairs, ACardOpenedBeforeTheEntranceCoversThemStaysOpen) {
    for (const Ms delay : {0ms, 90ms}) {
        Play play;
        play.start("script.play1.play14");
        play.wait(delay);
        play.tap({470, 240});
        // Its cover never shows, not even for the moment until its own opening ends.
        const auto isCovered = [&play] { return !picturesIn(play, {400, 0, 540, 480}, "the12.png").empty(); };
        // waitUntil looks again and again for a whole second and returns true as soon as the cover
        // is seen, so false means that it never showed.
        EXPECT_FALSE(play.waitUntil(isCovered, 1s));
        // Of the three cards, the two that were not tapped are covered.
        EXPECT_THAT(play.find("the12.png"), SizeIs(2));
    }
}

TEST(MemoryPairs, TheShapesSceneLogsItsDestruction) {
    Play play({.frame = 20ms});
    for (const std::string scene : {"script.play1.play14", "script.play1.play16", "script.play1.play14"}) {
        play.start(scene);
    }
    // The third start has left both scenes once, yet only the one numbered 16 may write this line
    // to the log.
    EXPECT_THAT(play.eventsOf("log", "Destroy play"),
                ElementsAre(testing::Field(&Play::Event::text, "Destroy play1/16")));
}

TEST(MemoryPairs, OnlyTheTwinsSolveItAndAWrongPairClosesAgain) {
    int solved = 0;
    // These are all the pairs that three cards can form. Each Play is built alike and deals the
    // same cards, so exactly one pair is the twins.
    for (const auto& [first, second] : {std::pair{310.0, 470.0}, {310.0, 630.0}, {470.0, 630.0}}) {
        Play play;
        play.start("script.play1.play14");
        play.wait(1s);
        const Ms begin = play.now();
        for (const double x : {first, second}) play.tap({x, 240});
        play.wait(clip + 850ms);
        const Names said = play.spoken(begin);
        // Twins say the same name, so two equal clips tell that the tapped pair was the right one.
        const bool twins = said.at(0) == said.at(1);
        solved += play.global.countComplete;
        EXPECT_EQ(play.global.countComplete, twins ? 1 : 0);
        // After the twins input stays locked for the ending. After a wrong pair it must be open
        // again.
        EXPECT_EQ(play.global.isTouch, twins);
        // The twins leave one card covered. A wrong pair closes, and all three are covered again.
        EXPECT_THAT(play.find("the12.png"), SizeIs(twins ? 1u : 3u));
    }
    EXPECT_EQ(solved, 1);
}

TEST(MatchGames, DrummingOnAPictureLeavesItAtItsSize) {
    struct Case {
        std::string scene;
        Ms from;  ///< after entering: where it can be, while the picture still grows in
        std::vector<Point> places;
        std::string pictures;
    };
    const std::vector<Case> cases{
        {"script.play1.play22", 310ms, {{95, 180}}, "vocabulary/"},
        {"script.play2.play20", 700ms, {{490, 200}, {640, 200}}, "image/shape/"},
        {"script.play1.play9", 310ms, {{250, 142}}, "hoa/"},
        {"script.play1.play7", 510ms, {{470, 175}}, "vocabulary/"},
        {"script.play1.play20", 1070ms, {{150, 150}}, "vat/dot"},
        {"script.play3.play11", 810ms, {{350, 300}}, "vatnuoc10"},
        {"script.play3.play11", 810ms, {{530, 300}}, "vatnuoc10"},
    };
    for (const Case& each : cases) {
        // Plays the scene with taps in the first beats of twenty and returns the widths of its
        // pictures. With 0 beats nothing is touched, which gives the widths to compare with.
        const auto widthsAfter = [&each](int beats) {
            Play play;
            play.enter(each.scene);
            play.wait(each.from);
            for (int beat = 0; beat < 20; ++beat) {
                for (const Point at : each.places) {
                    if (beat < beats) play.tap(at);
                }
                // The wait is outside the check for beats, so both runs take the same 20 x 20 =
                // 400 ms and are measured at the same moment.
                play.wait(20ms);
            }
            play.wait(2s);
            // Rounding hides differences too small to see. As a set it tells which widths occur,
            // not which picture has which.
            std::set<double> widths;
            for (const auto& picture : play.find(each.pictures))
                widths.insert(std::round(picture.bounds.width()));
            return widths;
        };
        EXPECT_EQ(widthsAfter(20), widthsAfter(0)) << each.scene;
    }
}

TEST(MatchGames, PendingStepsNeitherUnlockNorCountOnceTheBarHasTheVisit) {
    const std::vector<std::pair<std::string, std::vector<Point>>> cases{
        {"script.play2.play20", {{340, 200}}},
        {"script.play1.play17", {{430, 330}}},
        // One of these three is the pair.
        {"script.play1.play14", {{310, 240}, {470, 240}}},
        {"script.play1.play14", {{310, 240}, {630, 240}}},
        {"script.play1.play14", {{470, 240}, {630, 240}}},
    };
    using enum Play::BarButton;
    for (const auto& [scene, taps] : cases) {
        for (const Play::BarButton button : {home, autoPlay, skip}) {
            SCOPED_TRACE(scene + ", button " + std::to_string(static_cast<int>(button)));
            Play play({.frame = 10ms});
            play.start(scene);
            play.wait(1s);
            for (const Point at : taps) play.tap(at);
            // Input has to be locked by the steps still pending; otherwise the button would
            // interrupt nothing.
            ASSERT_TRUE(play.global.isTouch);
            play.press(button);
            // Stops at whichever comes first, input being unlocked or the scene changing. If the
            // scene is still the same afterwards, a pending step has unlocked it.
            ASSERT_TRUE(play.waitUntil(
                [&play, first = scene] { return !play.global.isTouch || play.scene() != first; }));
            EXPECT_NE(play.scene(), scene) << "input was unlocked";
            EXPECT_EQ(play.scene() == "script.menu", button == home);
            EXPECT_EQ(play.global.countComplete, 0);
            // Only auto play is praised, and none of the buttons lets the visit count, even where
            // the taps had found the pair.
            EXPECT_THAT(play.praises(), SizeIs(button == autoPlay ? 1u : 0u));
        }
    }
}

}  // namespace
}  // namespace mirrowen
