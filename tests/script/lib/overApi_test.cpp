/*
 * Checks the shadowed text, the on/off toggle and the press button by touching a bare stage.
 * Callbacks and a large square under the controls append words to one string, so a test sees what
 * fired, in which order, and whether a touch fell through.
 */
#include "script/lib/overApi.h"

#include "platform/display/Image.h"
#include "support/BarePlatform.h"

namespace mirrowen::overApi {
namespace {

using testing::FieldsAre;

class OverApi : public BarePlatform {
protected:
    OverApi() {
        // Added first and scaled to 2000 points, this square receives what the controls let
        // through.
        addSquare(stage, {.scale = 20}).tap = [this](Point) {
            events += "beneath ";
            return true;
        };
    }

    Callback note(const std::string& event) {
        return [this, event] { events += event + " "; };
    }

    PressButton& addButton() {
        auto& button = newButton(stage, {addSquare(stage), stage.add<Text>("Go"), note("click")});
        button.moveTo(200, 200);
        return button;
    }

    std::string events;
};

TEST_F(OverApi, ShadowFollowsTheTextButNotItsColour) {
    TextShadow& label = newTextShadow(stage, "Hi", "", 20);
    label.anchorX = 0;
    label.setText("Hello");
    label.setFillColor(Color::rgb(0xff0000));
    EXPECT_EQ(label.shadow.text(), "Hello");
    EXPECT_EQ(label.shadow.fillColor(), Color::grey(0));
    EXPECT_EQ(label.text.fillColor(), Color::rgb(0xff0000));
    EXPECT_EQ(label.children().back().get(), &label.text);
    // Five letters of size 20 measure 50 by 20 in the fake backend; text and shadow together take
    // 3 more each way.
    EXPECT_THAT(label.contentBounds(), FieldsAre(0, -11.5, 53, 11.5));
}

TEST_F(OverApi, ToggleReportsTapsOnlyWhileEnabled) {
    OnOff& toggle = newOnOff(
        stage,
        {.imageOn = "image/vocabulary/apple.png", .completeOn = note("on"), .completeOff = note("off")});
    EXPECT_TRUE(dynamic_cast<Image*>(&toggle.onObj));
    EXPECT_EQ(dynamic_cast<Text&>(toggle.offObj).text(), "Off");
    // The toggle starts on, so the first tap reports "off". The third, made while disabled,
    // changes nothing and still does not reach the square beneath.
    tap({});
    tap({});
    toggle.setEnabled(false);
    tap({});
    EXPECT_TRUE(toggle.onObj.isVisible && !toggle.offObj.isVisible);
    // Setting the state from code works while disabled and reports nothing.
    toggle.setOnOff(false);
    EXPECT_TRUE(toggle.offObj.isVisible && !toggle.onObj.isVisible);
    EXPECT_EQ(events, "off on ");
}

TEST_F(OverApi, ButtonSinksAndClicksWhenTheTouchEndsOrIsCancelled) {
    const PressButton& button = addButton();
    for (const TouchPhase last : {TouchPhase::ended, TouchPhase::cancelled}) {
        platform.input.touch(TouchPhase::began, {200, 200});
        // At rest the button spans 150 to 250. Sunk by 2 it reaches 252, so 251 is inside only
        // because the press has moved it.
        platform.input.touch(TouchPhase::moved, {251, 200});
        EXPECT_THAT(button.position(), FieldsAre(202, 202));
        platform.input.touch(last, {251, 200});
        EXPECT_THAT(button.position(), FieldsAre(200, 200));
    }
    EXPECT_EQ(events, "click click ");
}

TEST_F(OverApi, ButtonIsSilentWhenLeftOrDisabled) {
    PressButton& button = addButton();
    platform.input.touch(TouchPhase::began, {200, 200});
    platform.input.touch(TouchPhase::moved, {252, 200});  // its very edge
    EXPECT_THAT(button.position(), FieldsAre(200, 200));
    // Coming back before the touch ends does not revive the press.
    platform.input.touch(TouchPhase::ended, {200, 200});

    button.setEnabled(false);
    tap({200, 200});
    // The square beneath may have noted a tap, so only the click is ruled out.
    EXPECT_THAT(events, testing::Not(testing::HasSubstr("click")));
}

}  // namespace
}  // namespace mirrowen::overApi
