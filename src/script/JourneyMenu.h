#pragma once

#include "Game.h"

namespace mirrowen {

/// What the phone menu and the TV menu share: the landscape, three vehicles that each start a journey,
/// the logo that starts any, and the hand that points them out.
class JourneyMenu : public Scene {
protected:
    explicit JourneyMenu(Game& game);

    void willShow() override;
    void didShow() override;
    void willHide() override { global.removeTimer(); }
    void didHide() override { removeSelfAfter(10ms); }

    /// The vehicles have come in, and take taps from now on.
    virtual void onReady() {}
    /// A vehicle has been tapped, and is about to drive off.
    virtual void onChosen() {}

    Game& game;
    Global& global;
    std::array<Vehicle*, allJourneys.size()> vehicles{};
    /// The menu's own lock: a journey has been chosen.
    bool isTouch = false;

private:
    void addLandscape();
    void bringIn(Journey journey);
    void bringBack(Journey journey);
    void acceptTaps();
    void driveOff(Journey journey);
    void startJourney();
    void hint(std::vector<Vehicle*> left);

    Image* logo_;
    Image* hand_;
    TimerHandle timerHand_;
};

}  // namespace mirrowen
