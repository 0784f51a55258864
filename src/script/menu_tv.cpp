/*
 * Runs the journey menu for keys and a remote, with the vehicles, a sound switch and a button to
 * device selection as focus targets. willShow sets the music, onReady hands the targets to the
 * focus layer, and onChosen or willHide takes them back. setSound and willHide share channelMenu,
 * the handle by which the tune is stopped.
 */
#include "script/menu_tv.h"

#include "control/presetControls.h"

namespace mirrowen {

MenuTv::MenuTv(Game& game)
    : JourneyMenu(game),
      presetControls(*game.presetControls),
      gsound(view.addGroup({.x = 120, .y = 430, .scale = 0.5})),
      soundOn(gsound.addImage("image/soundon.png", {.alpha = 0})),
      soundOff(gsound.addImage("image/soundoff.png", {.alpha = 0})),
      btConfigure(view.add<Button>("image/bt_configure.png")) {
    // The alpha of soundOn doubles as the switch's state: at 0 the music is off, so the touch
    // turns it on.
    gsound.touch = [this](const Touch& event) {
        if (event.phase == TouchPhase::began) setSound(soundOn.alpha == 0);
        return true;
    };
    btConfigure.moveTo(50, 430);
    btConfigure.onRelease = [this] { platform.timers.after(*this, 1ms, [this] { configure(); }); };
    platform.host.settings.controllerUserInteraction = true;
}

void MenuTv::willShow() {
    JourneyMenu::willShow();
    // An unknown device may have cut the loading screen short.
    if (!global.audio.contains("menuAudio")) global.loadMenuMusic();
    // Comes after the load above, because with the flag set it plays the tune straight away.
    setSound(global.isMusic);
}

void MenuTv::willHide() {
    platform.host.settings.controllerUserInteraction = false;
    presetControls.removeControls();
    JourneyMenu::willHide();
    platform.audio.stop(channelMenu);
}

void MenuTv::onReady() {
    global.isTouch = false;  // the home button leaves it set
    presetControls.addControls({vehicles[0], vehicles[1], vehicles[2], &gsound, &btConfigure},
                               {.typeView = FocusView::outerGlow,
                                .dataView = {"image/play1.png", "image/play2.png", "image/play3.png",
                                             "image/soundglow.png", "image/configureglow.png"}});
}

void MenuTv::onChosen() {
    presetControls.removeControls();
}

void MenuTv::setSound(bool on) {
    soundOn.alpha = on ? 1 : 0;
    soundOff.alpha = on ? 0 : 1;
    // Stops the old playback before channelMenu is overwritten, or its handle would be lost.
    platform.audio.stop(channelMenu);
    if (on) channelMenu = global.playMenuMusic();
}

void MenuTv::configure() {
    // This runs from a timer, so another scene may be current by now.
    if (isTouch || platform.scenes.current() != this) return;
    presetControls.stopListener();
    platform.scenes.gotoScene("control.selectPlayerDevice", Effect::slideDown, setupSlideTime);
}

}  // namespace mirrowen
