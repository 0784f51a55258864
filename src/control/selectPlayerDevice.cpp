/*
 * Shows a spinner until a key event or a far enough push of a stick arrives, then hands the sender
 * to presetControls and slides on to the screen that assigns its buttons.
 */
#include "control/selectPlayerDevice.h"

#include <cmath>

#include "platform/display/Text.h"

namespace mirrowen {

SelectPlayerDevice::SelectPlayerDevice(Game& game) : ControllerScreen(game), spinner_(view.add<Spinner>()) {
    view.add<Text>("(manipulate the keyboard/gamepad to configure)", 30).moveTo(config::centre.x, 100);
    spinner_.place(config::centred);
}

void SelectPlayerDevice::willShow() {
    ControllerScreen::willShow();
    spinner_.start();
}

void SelectPlayerDevice::onAxis(const AxisEvent& event) {
    // With no accuracy given the push must pass 0.5, so 0.5 itself is ignored and 0.51 picks the
    // device.
    if (std::abs(event.value) > event.accuracy.value_or(0.5)) pick(event.device);
}

void SelectPlayerDevice::pick(const Sender& sender) {
    presetControls.chooseDevice(sender);
    platform.scenes.gotoScene("control.setupControls", Effect::slideDown, setupSlideTime);
}

}  // namespace mirrowen
