#pragma once

#include "Game.h"
#include "control/presetControls.h"

namespace mirrowen {

/// What the two controller screens share. They read keys and sticks themselves, from when they have slid in
/// until they slide out, with the focus layer's listeners off while they are shown, and are kept between
/// visits.
class ControllerScreen : public Scene {
protected:
    explicit ControllerScreen(Game& game);

    virtual void onKey(const KeyEvent& event) = 0;
    virtual void onAxis(const AxisEvent& event) = 0;

    void willShow() override;
    void didShow() override;
    void willHide() override;

    Game& game;
    PresetControls& presetControls;

private:
    Subscription keys_;
    Subscription axes_;
};

}  // namespace mirrowen
