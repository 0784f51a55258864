// Flip cards, blobs, silhouettes, bubbles, reeds, creatures and water compare: what their timelines leave
// open.
#include <set>

#include "support/Play.h"

namespace mirrowen {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

constexpr Ms frame{1000.0 / 60};
constexpr std::array barButtons{Play::BarButton::home, Play::BarButton::autoPlay, Play::BarButton::skip};

/// "image/number/3.png" gives "3".
std::string stemOf(const Harness::Object& picture) {
    // The stem is the file name without its folders and extension.
    return std::filesystem::path(picture.name).stem().string();
}

/// What has been said in one sound folder.
Names saidIn(const Play& play, const std::string& folder) {
    Names names;
    for (const std::string& name : play.spoken()) {
        // Clips from other folders are left out, while order and repeats are kept. With "number/"
        // as the folder, "number/3" gives "3", so the folder has to be passed with its slash.
        if (name.starts_with(folder)) names.push_back(name.substr(folder.size()));
    }
    return names;
}

/// The button has ended the visit its own way: not counted, and left once.
void expectEndedBy(Play& play, Play::BarButton button) {
    ASSERT_TRUE(play.waitForNextScene());
    const std::string next = play.scene();
    // A second departure within these five seconds would change the scene and fail the next check.
    play.wait(5s);
    EXPECT_EQ(play.scene(), next);
    // Checks both ways: home has to lead to the menu, and the other two buttons must not.
    EXPECT_EQ(next == "script.menu", button == Play::BarButton::home);
    EXPECT_THAT(play.praises(), SizeIs(button == Play::BarButton::autoPlay ? 1 : 0));
    EXPECT_EQ(play.global.countComplete, 0);
}

TEST(HearSkyWater, APictureSaysItsOwnNameOnceAndAutoPlaySaysTheRest) {
    // The folder serves twice: after "image/" it finds the pictures, and by itself it selects the
    // clips.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"script.play1.play12", "vocabulary/"}, {"script.play1.play13", "number/"},
        {"script.play3.play1", "alphabet/"},    {"script.play3.play15", "number/"},
        {"script.play3.play20", "vocabulary/"},
    };
    for (const auto& [scene, folder] : cases) {
        SCOPED_TRACE(scene);
        Play play({.frame = frame});
        play.start(scene);
        play.wait(300ms);
        const auto pictures = play.find("image/" + folder);
        // The second picture is the one tapped, so its name comes first and the others follow in
        // the order of find. Pictures a, b, c are expected as b, a, c.
        Names expected{stemOf(pictures.at(1))};
        for (const Harness::Object& picture : pictures) {
            // Compares addresses instead of names, so only the tapped picture itself is passed
            // over, even if another had the same name.
            if (&picture != &pictures[1]) expected.push_back(stemOf(picture));
        }

        play.tap(pictures[1].bounds.centre());
        // No time passes between the two taps. If the second one spoke as well, the name would
        // stand twice in saidIn.
        play.tap(pictures[1].bounds.centre());
        ASSERT_TRUE(play.waitUntil([&play] { return !play.praises().empty(); }));
        EXPECT_EQ(saidIn(play, folder), expected);
        EXPECT_EQ(play.global.countComplete, 0);
    }
}

TEST(HearSkyWater, ScenesThatShareAPoolRepeatNothing) {
    // Three visits, the folder they draw from, and how many different names must have been said
    // after all three.
    const std::vector<std::tuple<Names, std::string, std::size_t>> cases{
        {{"script.play1.play1", "script.play1.play13", "script.play1.play13"}, "number/", 9},
        {{"script.play1.play3", "script.play1.play12", "script.play1.play12"}, "vocabulary/", 11},
        {{"script.play3.play6", "script.play3.play22", "script.play3.play6"}, "color/", 9},
    };
    for (const auto& [scenes, folder, different] : cases) {
        Play play({.frame = frame});
        for (const std::string& scene : scenes) {
            play.start(scene);
            // Praises add up over the visits, so the wait is for one more than there were at the
            // start of this visit.
            const std::size_t praises = play.praises().size();
            ASSERT_TRUE(play.waitUntil([&] { return play.praises().size() > praises; }));
        }
        const Names said = saidIn(play, folder);
        // A set holds each name once, so a name drawn again in a later visit would leave it too
        // small.
        EXPECT_THAT(std::set(said.begin(), said.end()), SizeIs(different)) << folder;
    }
}

TEST(HearSkyWater, ShapesKeepTheirProportionsOnAWideScreen) {
    for (const char* scene : {"script.play1.play15", "script.play3.play5", "script.play3.play21"}) {
        Play play({.frame = frame, .screen = {1920, 1080}});
        play.start(scene);
        play.tapOn("image/shape/");  // a bubble enlarges its shape
        play.wait(400ms);
        const auto pieces = play.find("image/shape/");
        ASSERT_THAT(pieces, SizeIs(6)) << scene;
        for (const Harness::Object& piece : pieces) {
            const Transform drawn = piece.node->toStage();
            // The stage of 800 x 480 is stretched by 1920 / 800 = 2.4 across and 1080 / 480 = 2.25
            // down. A shape looks right only if its own scales a and d make up for that
            // difference.
            EXPECT_NEAR(drawn.a * 1920 / 800, drawn.d * 1080 / 480, 1e-6) << scene;
        }
    }
}

TEST(HearSkyWater, TheRemoteGetsItsFirstTargetOnTime) {
    // For each scene, the delay before anything may have the focus, and a point that the first
    // focused target must contain.
    const std::vector<std::tuple<std::string, Ms, Point>> cases{
        {"script.play1.play10", 500ms, {370, 170}}, {"script.play1.play12", 200ms, {362, 150}},
        {"script.play1.play13", 200ms, {280, 300}}, {"script.play2.play19", 200ms, {350, 130}},
        {"script.play3.play1", 200ms, {335, 300}},  {"script.play3.play8", 200ms, {380, 230}},
        {"script.play3.play14", 200ms, {320, 172}},
    };
    for (const auto& [scene, delay, first] : cases) {
        SCOPED_TRACE(scene);
        Play play({.platform = "tvos"});
        play.start(scene);
        // Looks just before and some time after the delay. For 500 ms there must be no focus at
        // 495 ms and the right one at 645 ms.
        play.wait(delay - 5ms);
        EXPECT_FALSE(play.focus());
        play.wait(150ms);
        // Without a focus the empty Rect takes its place, so the check fails instead of reading an
        // empty optional.
        EXPECT_TRUE(play.focus().value_or(Rect{}).contains(first));
    }
}

TEST(FlipCards, ATouchOnTheCloudTurnsTheCardWhichLeavesOnceNamed) {
    Play play;
    play.start("script.play1.play13");
    const Ms tapped = play.now();
    play.tap({280, 415});
    ASSERT_TRUE(play.waitUntil([&play] { return play.find("the11.png").size() == 2; }, 5s));
    // The name starts 200 ms after the tap. The card is gone 300 ms after the name ends, which
    // gives the sum in the next check.
    EXPECT_THAT(play.eventsOf("sound", "number/").at(0).t - tapped, IsAbout(200ms));
    EXPECT_THAT(play.now() - tapped, IsAbout(200ms + clip + 300ms));
}

TEST(Blobs, AreFourDifferentColoursThatSplashAndSayTheirOwn) {
    Play play({.frame = frame});
    play.start("script.play1.play10");
    play.wait(300ms);
    std::set<std::string> colors;
    // The targets are fetched once before the loop, so blobs that vanish when tapped do not
    // disturb it.
    for (const Harness::Object& blob : play.targets()) {
        colors.insert(stemOf(blob));
        play.tap(blob.bounds.centre());
        EXPECT_EQ(play.spoken().back(), "color/" + stemOf(blob));
        // The splash of this tap is the newest "vat/bet", hence the last one found.
        EXPECT_EQ(play.find("vat/bet").back().node->fillColor(), Global::colorNamed(stemOf(blob)).color);
    }
    EXPECT_THAT(colors, SizeIs(4));
}

TEST(EndlessBlobs, ComeBackInTheirPlaceUntilTheTenSecondsAreUp) {
    Play play;
    play.start("script.play2.play19");
    const Ms unlocked = play.now();
    for (int round = 0; round < 5; ++round) {
        play.tap({350, 130});
        // The second tap falls 10 ms before the name ends, when the blob is not back yet. It must
        // say nothing, which the count of five clips at the end confirms.
        play.wait(clip - 10ms);
        play.tap({350, 130});  // still a splash
        play.wait(200ms);
        // Here 190 ms have passed since the name ended, and all six blobs must be in place again.
        EXPECT_THAT(play.targets(), SizeIs(6));
    }
    EXPECT_THAT(play.find("vat/bet"), IsEmpty());

    ASSERT_TRUE(play.waitUntil([&play] { return play.global.countComplete == 1; }));
    play.tap({350, 130});  // too late
    ASSERT_TRUE(play.waitUntil([&play] { return !play.praises().empty(); }));
    // Ten seconds of play, then half a second until the praise.
    EXPECT_THAT(play.now() - unlocked, IsAbout(10500ms));
    // Five rounds with two taps each and one late tap make eleven taps, but only the first of each
    // round says a colour.
    EXPECT_THAT(saidIn(play, "color/"), SizeIs(5));
}

TEST(EndlessBlobs, TheClockYieldsToAButtonPressedJustBefore) {
    for (const Play::BarButton button : barButtons) {
        Play play({.frame = frame});
        play.start("script.play2.play19");
        // The clock would count the scene as solved at ten seconds, so the button comes 400 ms
        // before that.
        play.wait(9600ms);
        play.press(button);
        expectEndedBy(play, button);
    }
}

TEST(Reeds, TheLateSuccessYieldsToAButtonPressedAfterTheLastTap) {
    for (const Play::BarButton button : barButtons) {
        Play play({.frame = frame});
        play.start("script.play3.play15");
        for (const Harness::Object& number : play.targets()) play.tap(number.bounds.centre());
        ASSERT_THAT(play.targets(), IsEmpty());
        // All reeds are tapped, but the last name still has 400 ms to run, so the success is
        // pending when the button is pressed.
        play.wait(clip - 400ms);
        play.press(button);
        expectEndedBy(play, button);
    }
}

TEST(Creatures, ATailBelongsToItsOwnerThoughANeighboursPictureCoversIt) {
    for (const std::uint64_t seed : {1, 2, 3, 4}) {
        Play play({.seed = seed});
        play.start("script.play3.play20");
        const std::string held = stemOf(play.find("vocabulary/").at(0));
        // The point is given as fractions of the bounds: 85 percent across and 76 percent down.
        play.tap(play.find("vatnuoc14").at(0).bounds.at(0.85, 0.76));
        EXPECT_EQ(saidIn(play, "vocabulary/"), Names{held});
    }
}

TEST(WaterCompare, EachThingSaysWhatIsTrueOfItAndBothStandOnOneLine) {
    Play play({.frame = frame});
    play.start("script.play3.play8");
    play.tapOn("vatnuoc4.png");  // the low lighthouse
    play.tapOn("vatnuoc5.png");

    play.start("script.play3.play9");
    auto whales = play.find("vatnuoc7.png");
    // Sorted by height, the lower whale is tapped first, which is why "smaller" is expected before
    // "bigger".
    std::ranges::sort(whales, {}, [](const Harness::Object& whale) { return whale.bounds.height(); });
    const auto foot = [](const Harness::Object& whale) {
        // The foot is measured on the parent's contents, not on the picture alone.
        return whale.node->parent()->contentBounds().bottom;
    };
    EXPECT_NEAR(foot(whales.at(0)), foot(whales.at(1)), 0.01);
    for (const Harness::Object& whale : whales) play.tap(whale.bounds.centre());
    // Clips from both scenes are collected here: the first pair comes from the lighthouses, the
    // second from the whales.
    EXPECT_EQ(saidIn(play, "compare/"), (Names{"shorter", "taller", "smaller", "bigger"}));
}

TEST(WaterCompare, AWordStopsWhenTheSceneIsLeft) {
    Play play({.frame = frame});
    play.start("script.play3.play8");
    play.tapOn("vatnuoc5.png");
    // Nothing is waited for after the tap, so the word is still being said when the next scene
    // starts.
    play.start("script.play3.play9");
    EXPECT_THAT(play.eventsOf("stopped", "compare/taller"), SizeIs(1));
}

}  // namespace
}  // namespace mirrowen
