/*
 * Checks how touches and keys travel from platform.input to nodes, buttons, alerts and the
 * screen-wide listeners. Handlers made by noting() append a letter to the shared string heard, so
 * one comparison shows who was called and in what order. A handler's return value decides whether
 * the touch goes on to what lies beneath. Tests that have several stages empty heard with
 * std::exchange between them.
 */
#include "platform/widget/Button.h"
#include "support/BarePlatform.h"

namespace mirrowen {
namespace {

using enum TouchPhase;
using testing::ElementsAre;

class Touches : public BarePlatform {
protected:
    /// Notes its letter for every touch.
    std::function<bool(const Touch&)> noting(char letter, bool handles) {
        // The handler keeps a pointer to the fixture and writes to heard when called, so it must
        // not outlive the test.
        return [this, letter, handles](const Touch&) {
            heard += letter;
            return handles;
        };
    }

    void press(const std::string& key) {
        input.key({KeyPhase::down, key});
        input.key({KeyPhase::up, key});
    }

    Input& input = platform.input;
    std::string heard;
};

TEST_F(Touches, GoFromTheTopDownUntilHandledAndThenToTheScreen) {
    input.screenTouches.add(stage, noting('s', false));
    Box& bottom = addSquare(stage);
    bottom.touch = noting('b', false);
    Group& group = stage.addGroup();
    group.touch = noting('g', false);
    addSquare(group);
    addSquare(group).touch = noting('t', false);
    // Neither this invisible square nor the one at 200, which the finger misses, may be heard.
    addSquare(stage, {.alpha = 0}).touch = noting('x', true);
    addSquare(stage, {.x = 200}).touch = noting('x', true);

    input.touch(began, {0, 0});
    // The group is heard once, after its child and before the square behind it, although two of
    // its children lie under the finger.
    EXPECT_EQ(std::exchange(heard, ""), "tgbs");
    group.touch = noting('g', true);
    input.touch(moved, {0, 0});
    EXPECT_EQ(heard, "tg");
}

TEST_F(Touches, BelongToTheNodeThatTookTheirBeginning) {
    input.screenTouches.add(stage, noting('s', false));
    addSquare(stage, {.x = 300}).touch = noting('o', true);
    addSquare(stage).touch = noting('b', true);
    Box& item = addSquare(stage);
    item.touch = noting('i', true);

    input.touch(began, {0, 0});
    input.touch(moved, {300, 0});
    input.touch(ended, {300, 0});
    // The item took the beginning, so the square at 300 hears nothing of the move and the end. Nor
    // does the item, as the finger has left it and it did not capture the touch.
    EXPECT_EQ(std::exchange(heard, ""), "i");

    // As a tapped item does: what lies beneath and the screen hear nothing of the rest.
    item.touch = [&](const Touch&) {
        item.touch = nullptr;
        heard += 'i';
        return true;
    };
    tap({0, 0});
    EXPECT_EQ(std::exchange(heard, ""), "i");

    // A touch that nothing took goes where the finger is.
    input.touch(began, {600, 0});
    input.touch(ended, {300, 0});
    EXPECT_EQ(heard, "so");
}

TEST_F(Touches, HandlerMayRemoveItselfAndWhatLiesBeneath) {
    Box& beneath = addSquare(stage);
    beneath.touch = noting('x', true);
    Box& top = addSquare(stage);
    // Clearing top.touch inside the handler would destroy the running closure unless the
    // dispatcher keeps it alive. A string of 100 characters has its storage on the heap, so
    // reading it afterwards depends on that.
    top.touch = [&, letter = std::string(100, 't')](const Touch&) {
        top.touch = nullptr;
        top.remove();
        beneath.remove();
        heard += letter.front();
        // Unhandled, so the search goes on downwards and has to cope with beneath being gone.
        return false;
    };
    tap({0, 0});
    EXPECT_EQ(heard, "t");
}

TEST_F(Touches, EachFingerHasItsOwnCapture) {
    Box& grabber = addSquare(stage);
    grabber.touch = [&](const Touch& event) {
        // Unlike a touch that was merely taken, a captured one reaches its node wherever the
        // finger goes: finger 1 is heard again at 300, over the other square.
        input.capture(event, grabber);
        heard += std::to_string(event.finger);
        return true;
    };
    addSquare(stage, {.x = 300}).touch = noting('o', true);
    input.touch(began, {0, 0}, 1);
    input.touch(began, {300, 0}, 2);
    input.touch(moved, {300, 0}, 1);
    grabber.remove();
    input.touch(ended, {300, 0}, 1);  // still the grabber's
    EXPECT_EQ(heard, "1o1");
}

TEST_F(Touches, OnlyAFingerThatStaysAndLiftsTaps) {
    int taps = 0;
    addSquare(stage).tap = [&](Point) { return ++taps; };
    // The count is not reset, so it has to stay at 1 after the first row. A slip of 45 is still on
    // the square, which reaches to 50: it is the distance that spoils the tap, not leaving the
    // node.
    for (const auto& [slip, phase] : {std::pair{10.0, ended}, {45.0, ended}, {0.0, cancelled}}) {
        input.touch(began, {0, 0});
        input.touch(moved, {slip, 0});
        input.touch(phase, {0, 0});
        EXPECT_EQ(taps, 1) << slip;
    }
}

TEST_F(Touches, ButtonActsOnlyWhenPressedAndReleasedOnItWhileEnabled) {
    addSquare(stage).touch = noting('x', true);
    auto& button = stage.add<Button>("image/bt_configure.png", "image/bt_configureOver.png");
    button.onRelease = [&] { heard += 'r'; };

    // In turn: released off the button, pressed off it, disabled between press and release, and
    // tapped while disabled. The square beneath must stay silent too, so even a disabled button
    // keeps touches to itself.
    input.touch(began, {0, 0});
    input.touch(ended, {45, 0});
    input.touch(began, {300, 0});
    input.touch(ended, {0, 0});
    input.touch(began, {0, 0});
    button.setEnabled(false);
    input.touch(ended, {0, 0});
    tap({0, 0});
    EXPECT_EQ(heard, "");
    button.setEnabled(true);
    tap({0, 0});
    EXPECT_EQ(heard, "r");
}

TEST_F(Touches, AlertTakesAllInputAndAnswersByTouchOrByKeys) {
    addSquare(stage).touch = noting('x', true);
    input.keys.add(stage, [&](const KeyEvent&) { return (heard += 'k', true); });
    std::vector<std::optional<int>> answers;
    const auto ask = [&] {
        platform.alert.show("Title", "Sure?", {"Yes", "No"}, [&](auto answer) { answers.push_back(answer); });
    };

    ask();
    tap({0, 0});
    // A release whose press the alert never saw must not dismiss it.
    input.key({KeyPhase::up, "escape"});  // the key that opened it
    tap({305, 296});
    ask();
    // Enter without moving picks "No", index 1; left then moves to "Yes", index 0. Escape answers
    // with no index at all.
    press("enter");
    ask();
    press("left");
    press("space");
    ask();
    press("escape");
    EXPECT_THAT(answers, ElementsAre(0, 1, 0, std::nullopt));
    EXPECT_EQ(heard, "");
}

}  // namespace
}  // namespace mirrowen
