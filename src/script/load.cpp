/*
 * Shows a loading picture whose bar is driven by a timer and not by measured progress. `didShow`
 * waits, loads the menu music and starts the ticks, each of which calls `advance` until the bar is
 * full and the menu follows.
 */
#include "script/load.h"

#include <algorithm>

#include "config.h"

namespace mirrowen {
namespace {

constexpr Placement barHome{.x = 400, .y = 410};
constexpr double barWidth = 395;

}  // namespace

LoadScreen::LoadScreen(Game& game) : Scene(game.platform), global_(game.global) {
    view.addImage("image/bgload.png", config::centred);
    view.addImage("image/logocty.png", config::centred);
    view.addImage("image/load.png", barHome);
    bar_ = &view.addImage("image/loading.png", barHome);
    bar_->setMask("image/maskload.png");
    head_ = &view.addImage("image/zubiload.png", {.x = barHome.x - 180, .y = barHome.y - 25});
    setUnfilled(barWidth);
}

/// The bar slides in under a mask that stays over the frame.
void LoadScreen::setUnfilled(double points) {
    // The two values always add up to `barHome.x`, which keeps the mask still: at 395 unfilled,
    // the bar lies at 5.
    bar_->x = barHome.x - points;
    bar_->maskX = points;
}

void LoadScreen::didShow() {
    global_.after(*this, 300ms, [this] {
        global_.loadMenuMusic();
        filling_ = global_.every(*this, 80ms, [this](int tick) { advance(tick); });
    });
}

void LoadScreen::advance(int step) {
    head_->x += step;
    setUnfilled(std::max(0.0, bar_->maskX - step));
    if (bar_->maskX > 0) return;

    // Cancelled first, since another tick would schedule the scene change again. The head gets a
    // fixed end position because the last step may overshoot.
    filling_.cancel();
    head_->x = 590;
    global_.after(*this, 200ms, [this] {
        platform.console.log(global_.isTv() ? "check platform tvos" : "check platform");
        platform.scenes.gotoScene(global_.menuScene(), Effect::zoomInOutFade, 250ms);
    });
}

}  // namespace mirrowen
