// The focus layer and its effects, on a row of pictures in front of the loading screen.
#include "control/FocusTarget.h"
#include "control/presetControls.h"
#include "platform/display/Shapes.h"
#include "support/Play.h"

namespace mirrowen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Holds seven pictures at x 100 to 700, which note their number in fired when a touch begins. A
// test hands them over with offer, sends keys with press and compares the string of focus places
// it returns.
class Focus : public testing::Test {
protected:
    Focus() {
        play.global.removeTimer();  // the loading screen stays
        for (int number = 1; number <= 7; ++number) {
            Image& target = row.addImage("image/g1.png", {.x = 100.0 * number, .y = 200, .scale = 0.5});
            target.touch = [this, number](const Touch& event) {
                if (event.phase == TouchPhase::began) fired.push_back(number);
                return true;
            };
            targets.push_back(&target);
        }
    }

    void offer(const FocusOptions& options) {
        layer.addControls(targets, options);
        play.wait(1ms);
    }

    /// From 1; 0 for none.
    int focused() const {
        // A null focus, or one on something outside the list, is not found and gives 0.
        const auto found = std::ranges::find(targets, layer.focused());
        return found == targets.end() ? 0 : static_cast<int>(found - targets.begin()) + 1;
    }

    /// Presses w, a, s, d or space for each letter, and says where the focus was after each.
    std::string press(const std::string& keys) {
        std::string places;
        for (const char key : keys) {
            play.key(key == ' ' ? "space" : std::string(1, key));
            play.wait(2ms);
            places += std::to_string(focused());
        }
        return places;
    }

    Play play{{.platform = "tvos"}};
    PresetControls& layer = *play.game.presetControls;
    Group& row = play.platform.stage.addGroup();
    std::vector<Node*> targets;
    std::vector<int> fired;
};

// In a plain list s and w step like d and a: from 1, a wraps to 7, d goes to 1 and 2, s to 3, w
// back to 2. With rows of three, 7 stands alone in the last row. From 1, s runs through 4 and 7
// and round to 1; from 2, w skips the short row and lands on 5.
TEST_F(Focus, MovesRoundTheEndsAndThroughAGridWithAShortLastRow) {
    offer({});
    EXPECT_EQ(press("addsw"), "71232");
    offer({.row = 3});
    EXPECT_EQ(press("sssw"), "4717");
    offer({.row = 3});
    EXPECT_EQ(press("dwss"), "2525");
}

TEST_F(Focus, PassesOverTargetsThatAreHiddenOrHaveLeftTheStage) {
    offer({});
    // Index 1 is picture 2. With 2 transparent, 3 invisible and 4 off the stage, one d goes from 1
    // to 5.
    targets[1]->alpha = 0;
    targets[2]->isVisible = false;
    targets[3]->remove();
    EXPECT_EQ(press("d"), "5");
    // The focused target itself goes, and the focus must move on without a key.
    targets[4]->remove();
    play.wait(1ms);
    EXPECT_EQ(focused(), 6);

    // The saved list comes back after its pictures have left the stage, so there is nothing to
    // focus or fire.
    layer.saveControls();
    row.remove();
    layer.loadControls();
    EXPECT_EQ(press("d  "), "000");
    EXPECT_THAT(fired, IsEmpty());
}

// In a plain list two presses fire picture 1 twice and the focus stays. In the select-once list d
// goes to 2, then each press drops the fired target: the focus moves to 3, to 1 and to none, and
// the fourth press fires nothing.
TEST_F(Focus, FiredTargetLeavesOnlyASelectOnceList) {
    offer({});
    EXPECT_EQ(press("  "), "11");
    fired.clear();
    targets.resize(3);
    offer(selectOnce(FocusView::zoom2));
    EXPECT_EQ(press("d    "), "23100");
    EXPECT_THAT(fired, ElementsAre(2, 3, 1));
}

TEST_F(Focus, StickMovesOnceAPushAndNothingGetsThroughTheLock) {
    offer({});
    const auto push = [this](double value, Ms then) {
        play.axis("x", value, "Gamepad 1");
        play.wait(then);
        return focused();
    };
    // 0.6 is too weak to move the focus and 0.7 moves it to 2. Going on to 1 is still the same
    // push; the swing to -1, 300 ms after the move, counts as a new one.
    EXPECT_EQ(push(0.6, 1ms), 1);
    EXPECT_EQ(push(0.7, 299ms), 2);
    EXPECT_EQ(push(1, 1ms), 2);
    EXPECT_EQ(push(-1, 300ms), 1);

    // While isTouch is set, even a button of an unknown device must leave the scene alone.
    play.global.isTouch = true;
    play.key("buttonA", "Toy");
    EXPECT_EQ(press("d "), "11");
    EXPECT_THAT(fired, IsEmpty());
    EXPECT_EQ(play.scene(), "script.load");
}

// The first press fires the button, the second reaches the same button through its holder, and the
// third gives the picture both a touch and a tap, hence 1 and 9. After that d wraps to the
// disabled button, and the last press adds nothing.
TEST_F(Focus, FirePressesButtonsOnlyWhileEnabledAndTapsWhatWantsTaps) {
    auto& button = row.add<Button>("image/btnh.png");
    button.onRelease = [this] { fired.push_back(8); };
    auto& holder = row.add<FocusTarget>();
    holder.button = &button;
    targets[0]->tap = [this](Point) { return (fired.push_back(9), true); };
    targets = {&button, &holder, targets[0]};
    offer({});
    press(" d d ");
    button.setEnabled(false);
    press("d ");
    EXPECT_THAT(fired, ElementsAre(8, 8, 1, 9));
}

TEST_F(Focus, KeyFunctionOutlivesTheListenersUntilItIsRemoved) {
    // The binding stands apart from the listeners: the first a still counts after stopListener,
    // and the second does not once the binding is removed.
    const auto binding = layer.addKeyFunction(Action::left, [this] { fired.push_back(0); });
    layer.stopListener();
    press("a");
    binding.removeKeyFunction();
    press("a");
    EXPECT_THAT(fired, SizeIs(1));
}

TEST_F(Focus, EveryViewShowsOnTheFocusedTargetAloneAndLeavesNoTrace) {
    using enum FocusView;
    // A few pixels in and round a target.
    const auto looks = [this](int number) {
        play.platform.draw();
        std::vector<Color> pixels;
        for (int y = 140; y < 260; y += 2) {
            for (int x = -45; x <= 45; x += 3) pixels.push_back(play.renderer->pixelAt(100 * number + x, y));
        }
        return pixels;
    };
    // Taken before a focus is offered, as the plain looks to compare with. The sampled areas reach
    // 45 to either side of targets 100 apart, so they do not overlap.
    const auto first = looks(1);
    const auto second = looks(2);
    for (const FocusView view :
         {cursor, overlay, zoom, zoom2, lineChoice, fade, border, moveUp, shadow, outerGlow, none}) {
        SCOPED_TRACE(static_cast<int>(view));
        offer({.typeView = view, .dataView = {"image/soundglow.png", "image/soundglow.png"}});
        play.wait(300ms);
        press("d");
        play.wait(300ms);
        // The focus has gone from 1 to 2, so 1 must be plain again while 2 differs in every view
        // but none. After removeControls 2 must be plain at once, with no wait for an animation.
        EXPECT_TRUE(looks(1) == first);
        EXPECT_EQ(looks(2) == second, view == none);
        layer.removeControls();
        EXPECT_TRUE(looks(2) == second);
    }
    EXPECT_EQ(play.platform.tweens.count(), 0);
}

TEST_F(Focus, ShadowIsBlurredPushedFromTheLightAndColouredByItsRule) {
    // Ground and picture are both black, so red in a pixel comes from the shadow alone.
    row.add<Box>(Size{2000, 2000}).setFillColor(Color::grey(0));
    // Opaque from x 368 to 432.
    targets = {&row.addImage("image/troi1_1.jpg", {.x = 400, .y = 240, .scale = 0.08})};
    targets[0]->setFillColor(Color::grey(0));
    offer({.typeView = FocusView::shadow});
    play.platform.draw();
    // Dividing by the red of full shadow turns a reading into cover from 0 to 1. Cover is 0.45 at
    // 372 and at 437, which puts the shadow's middle near 404.5, to the right of the picture's
    // 400.
    const auto red = [this](int x) { return play.renderer->pixelAt(x, 240).red / (0.7 * 0.345); };
    for (const auto& [x, cover] :
         {std::pair{366, 0.0}, {372, 0.45}, {380, 1.0}, {430, 1.0}, {437, 0.45}, {443, 0.0}}) {
        EXPECT_NEAR(red(x), cover, 0.05) << x;
    }
}

}  // namespace
}  // namespace mirrowen
