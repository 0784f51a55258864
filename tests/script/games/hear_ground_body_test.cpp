// That these mini-games teach what is true, and hold up under quick fingers.
#include "support/Play.h"

namespace mirrowen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Tests loop over these so that what they check does not rest on a single deal.
constexpr std::uint64_t seeds[] = {1, 2, 3, 4, 5, 6};

/// Waits until everything has come in.
void settleIn(Play& play, const std::string& scene) {
    play.start(scene);
    play.wait(1s);
}

/// The one clip that a tap there starts.
std::string saidOnTap(Play& play, Point at) {
    // Moves the clock on by a millisecond, so that a clip started by the tap before is not counted
    // for this one.
    play.wait(1ms);
    const Ms before = play.now();
    play.tap(at);
    // Nothing is waited for after the tap, so only a clip that the tap starts at once is found.
    const Names said = play.spoken(before);
    // Any other count becomes a text such as "0 clips". It matches no clip name, shows up in the
    // failure message, and lets a test expect silence.
    return said.size() == 1 ? said.front() : std::to_string(said.size()) + " clips";
}

/// "image/number/3.png" gives "number/3".
std::string clipOf(const Harness::Object& picture) {
    // lexically_relative takes off the leading folder, and replace_extension without an argument
    // removes ".png".
    return std::filesystem::path(picture.name).lexically_relative("image").replace_extension();
}

TEST(BirdSign, KeepsOnlyTheLastNumberWhenAllAreTappedAtOnce) {
    Play play;
    settleIn(play, "script.play1.play8");
    const auto numbers = play.find("number/");
    // The taps are only the 1 ms of saidOnTap apart, so the numbers are tapped while earlier names
    // are still being said.
    for (const auto& number : numbers) EXPECT_EQ(saidOnTap(play, number.bounds.centre()), clipOf(number));
    play.wait(clip + 600ms);

    const auto left = play.find("number/");
    ASSERT_THAT(left, SizeIs(1));
    // The loop above tapped numbers.back() last, so that is the one which has to remain.
    EXPECT_EQ(left[0].name, numbers.back().name);
    EXPECT_NEAR(left[0].bounds.centre().y, play.find("bang4").at(0).bounds.centre().y, 0.01);
    EXPECT_THAT(play.find("may2_"), IsEmpty());
}

TEST(Exit, TakesAwayOnlyWhatWasNotPlayed) {
    // The second value is how many numbers remain after auto play. After a skip it is one in both
    // scenes, the number that was tapped.
    for (const auto& [scene, leftAfterAuto] :
         {std::pair{"script.play1.play8", 1}, {"script.play2.play3", 3}}) {
        for (const bool skips : {true, false}) {
            Play play;
            settleIn(play, scene);
            play.tapOn("number/");
            play.press(skips ? Play::BarButton::skip : Play::BarButton::autoPlay);
            const Node& view = play.platform.scenes.current()->view;
            // Looks as soon as the view has moved left of zero, while the pictures of the scene
            // being left can still be found.
            ASSERT_TRUE(play.waitUntil([&view] { return view.x < 0; }));
            EXPECT_THAT(play.find("number/"), SizeIs(skips ? 1 : leftAfterAuto)) << scene;
        }
    }
}

TEST(PaintPots, ShowTheColourThatWasSaidLast) {
    Play play;
    settleIn(play, "script.play2.play10");
    for (const double x : {650, 350, 500}) {
        play.tap({x, 340});
        play.wait(650ms);
        // A clip such as "color/red" is cut after its slash, and colorNamed looks up the rest,
        // "red".
        const std::string said = play.spoken().back();
        const Color color = Global::colorNamed(said.substr(said.find('/') + 1)).color;
        EXPECT_EQ(play.find("/son.png").at(0).node->fillColor(), color);
        EXPECT_EQ(play.find("/son1.png").back().node->fillColor(), color);
    }
}

TEST(Jigsaw, NamesEachPiecesColourAndThenThePicture) {
    for (const std::uint64_t seed : seeds) {
        Play play({.seed = seed});
        settleIn(play, "script.play2.play12");
        for (const auto& piece : play.find("ghep")) {
            const std::string said = saidOnTap(play, piece.bounds.centre());
            EXPECT_NE(said, "color/black");
            // The tapped piece itself is the measure: the colour it is filled with must be the
            // colour that was said.
            EXPECT_EQ(piece.node->fillColor(), Global::colorNamed(said.substr(said.find('/') + 1)).color);
        }
        play.wait(clip + 600ms);
        EXPECT_THAT(play.find("ghep"), IsEmpty());
        // Once the pieces are gone, the last clip has to be the name of the picture that is shown.
        EXPECT_EQ(play.spoken().back(), clipOf(play.find("vocabulary/").at(0)));
    }
}

TEST(Jigsaw, AKnobOrAnEdgeBelongsToThePieceWhoseColourItHas) {
    // Each point goes with the index of its piece in the order of find("ghep"). The seam points
    // lie 10 apart: at y 120, x 484 belongs to piece 0 and x 494 to piece 1.
    const std::pair<Point, int> cases[] = {
        {{503, 149}, 0}, {{439, 215}, 0}, {{540, 215}, 1}, {{503, 249}, 2},  // the knobs
        {{484, 120}, 0}, {{494, 120}, 1}, {{484, 280}, 2}, {{494, 280}, 3},  // either side of a seam
    };
    for (const auto& [at, piece] : cases) {
        Play play;
        settleIn(play, "script.play2.play12");
        // The colour is read before the tap, because the tap may already change the piece.
        const Color shown = play.find("ghep").at(piece).node->fillColor();
        const std::string said = saidOnTap(play, at);
        ASSERT_THAT(said, testing::StartsWith("color/"));
        EXPECT_EQ(Global::colorNamed(said.substr(said.find('/') + 1)).color, shown) << at.x << ", " << at.y;
        // The same point is tapped again 1 ms later. The text "0 clips" is what saidOnTap returns
        // when nothing was said.
        EXPECT_EQ(saidOnTap(play, at), "0 clips") << "a second tap reached the piece beneath";
    }
}

TEST(BasketCompare, CallsTheFullerBasketMore) {
    for (const std::uint64_t seed : seeds) {
        Play play({.seed = seed});
        settleIn(play, "script.play2.play9");
        const auto fruits = play.find("traicay");
        for (const auto& basket : play.find("gio3_1")) {
            // A fruit counts as held when its centre lies within the bounds of the basket.
            const auto held = std::ranges::count_if(fruits, [&basket](const auto& fruit) {
                return basket.bounds.contains(fruit.bounds.centre());
            });
            // What this basket does not hold is taken to lie in the other one. With 7 fruits and 4
            // held, others is 3 and the answer is groupmore; from the other basket it is 3 against
            // 4, groupless.
            const auto others = std::ssize(fruits) - held;
            // With equal baskets neither word would be true, so the deal must never be even.
            EXPECT_NE(held, others);
            EXPECT_EQ(saidOnTap(play, basket.bounds.centre()),
                      held > others ? "compare/groupmore" : "compare/groupless");
        }
    }
}

TEST(Relations, AreNamedAsTheyAreShown) {
    struct Case {
        int scene;
        std::string picture;
        // Endings of the clip names, one for each picture from left to right. The size is also the
        // number of pictures expected.
        Names leftToRight;
    };
    const Case cases[] = {
        {16, "bong1", {"insidebox", "outsidebox"}},
        {17, "vocabulary/", {"ontheleft", "ontheright"}},
        {18, "vocabulary/", {"ontheleft", "inthemiddle", "ontheright"}},
        {21, "vat/thap", {"shorter"}},
        {21, "vat/cao", {"taller"}},
    };
    for (const Case& expected : cases) {
        Play play;
        settleIn(play, sceneName(Journey::play2, expected.scene));
        auto pictures = play.find(expected.picture);
        // The expectations go by position on the screen, which the order of find need not follow.
        std::ranges::sort(pictures, {}, [](const auto& picture) { return picture.bounds.left; });
        ASSERT_THAT(pictures, SizeIs(expected.leftToRight.size()));
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            // Only the ending is compared, so "inthemiddle" accepts "other/inthemiddle" whatever
            // the folder.
            EXPECT_THAT(saidOnTap(play, pictures[i].bounds.centre()),
                        testing::EndsWith(expected.leftToRight[i]));
        }
    }
}

TEST(BodyParts, NameEveryPartOnceWhenAutoPlayFollowsQuickTaps) {
    Play play;
    play.start("script.play1.play24");
    const Ms begin = play.now();
    play.tapOn("vat/head");
    // The second tap comes 20 ms after the first, well inside the first name, and must not make
    // any part be said twice.
    play.wait(20ms);
    play.tapOn("vat/head");
    play.wait(1s);
    play.global.autoPlay();
    ASSERT_TRUE(play.waitUntil([&play] { return !play.praises().empty(); }));

    // Four parts in a fixed order, each once, although taps began the row and auto play finished
    // it. The underscore accepts any fifth clip, as the praise varies.
    EXPECT_THAT(play.spoken(begin),
                ElementsAre("body/hair", "body/eye", "body/nose", "body/mouth", testing::_));
    // All four overlays must be there and fully opaque, whether a tap or auto play brought them.
    EXPECT_THAT(play.find("over_"),
                testing::AllOf(SizeIs(4), testing::Each(testing::Field(&Harness::Object::alpha, 1))));
}

TEST(Dividers, AutoPlayBringsBackAMiddleThatWasTapped) {
    Play play;
    settleIn(play, "script.play2.play18");
    // This point is in the middle place. The picture found at the end must be centred on the same
    // x, 520.
    play.tap({520, 210});
    play.wait(2s);
    play.global.autoPlay();
    play.wait(4800ms);

    const auto shown = play.find("vocabulary/");
    ASSERT_THAT(shown, SizeIs(1));
    EXPECT_NEAR(shown[0].bounds.centre().x, 520, 0.01);
    EXPECT_EQ(play.spoken().back(), "other/inthemiddle");
}

}  // namespace
}  // namespace mirrowen
