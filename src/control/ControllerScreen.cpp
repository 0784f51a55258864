#include "control/ControllerScreen.h"

#include <algorithm>

namespace mirrowen {

ControllerScreen::ControllerScreen(Game& game)
    : Scene(game.platform), game(game), presetControls(*game.presetControls) {
    const Point scale = platform.contentScale();
    const double least = std::min(scale.x, scale.y);
    view.addImage("image/bgload.png", config::centred).setScale(scale.x / least, scale.y / least);
}

/// An unknown device comes here from anywhere, so whatever lies in front of the scenes has to go.
void ControllerScreen::willShow() {
    presetControls.stopListener();
    presetControls.removeControls();
    game.control.hide();
    game.zubi.hide();
}

void ControllerScreen::didShow() {
    keys_ = platform.input.keys.add(*this, [this](const KeyEvent& event) {
        onKey(event);
        return false;
    });
    axes_ = platform.input.axes.add(*this, [this](const AxisEvent& event) {
        onAxis(event);
        return false;
    });
}

/// However the screen is left, the remote must work on the next one. If that is the other controller screen,
/// it switches the listeners off again before any input comes.
void ControllerScreen::willHide() {
    keys_.cancel();
    axes_.cancel();
    presetControls.startListener();
}

}  // namespace mirrowen
