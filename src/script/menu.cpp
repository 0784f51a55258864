/*
 * Extends `JourneyMenu` with two buttons, both of which ignore a release while `isTouch` is set,
 * and starts the menu music when the scene is about to show.
 */
#include "script/menu.h"

#include "module/mMoreApps/MoreAppsScreen.h"
#include "module/mParentalGates/mParentalGates.h"

namespace mirrowen {

Menu::Menu(Game& game)
    : JourneyMenu(game),
      btConfigure(view.add<Button>("image/bt_configure.png", "image/bt_configureOver.png")),
      btMoreApps(view.add<mMoreApps::MoreAppsButton>()) {
    global.ScalseObj(btConfigure);
    btConfigure.moveTo(750, 395);
    btConfigure.onRelease = [this] {
        if (!isTouch) platform.scenes.gotoScene("script.app_settings", Effect::fade);
    };

    btMoreApps.setScale(0.7 * global.dxScale, 0.7 * global.dyScale);
    // Reads the other button's position, so `btConfigure` must be placed first.
    btMoreApps.moveTo(btConfigure.x - 1.2 * btMoreApps.contentWidth(), btConfigure.y);
    btMoreApps.isVisible = false;
    btMoreApps.onRelease = [this] {
        if (isTouch) return;
        mParentalGates::createParentalGates(platform,
                                            guard([this] { btMoreApps.open(mMoreApps::mMoreApps_c); }));
    };
}

void Menu::willShow() {
    JourneyMenu::willShow();
    btMoreApps.markIfNew(global);
    // A channel that is already set is left alone, so returning to the menu does not start the
    // music twice.
    if (global.isMusic && !global.channelMenu) global.channelMenu = global.playMenuMusic();
}

}  // namespace mirrowen
