#include "script/games/Mole.h"

namespace mirrowen {
namespace {

// The mask moves against the mole, which so goes out of sight behind the rim of its hole.
constexpr double downY = 60;
constexpr double downMaskY = -90;

Sheet sheetOf(Mole::Look look) {
    if (look == Mole::Look::wide) return {"image/vat/chuot2.png", {180, 112}};
    return {"image/vat/chuot1.png", {107, 90}};
}

Sequence blinking() {
    return {"active", {1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1}, 2500ms};
}

void slide(Sprite& mole, double y, double maskY) {
    mole.stopAnimations();
    mole.animate({.y = y, .maskY = maskY, .time = 300ms, .easing = Easing::inOutQuad});
}

}  // namespace

Mole::Mole(Platform& platform, Global& global, Look look)
    : Group(platform), da(add<Sprite>(sheetOf(look), std::vector{blinking()})) {
    da.setMask("image/vat/mask_chuot.png");
    da.y = downY;
    da.maskY = downMaskY;
    addImage("image/vat/dat_chuot.png");
    // Each in its own time, so that neighbours do not blink in step.
    global.after(*this, 100ms * platform.random.between(10, 50), [this] { da.play(); });
}

void Mole::show() {
    slide(da, 0, 0);
}

void Mole::hide() {
    slide(da, downY, downMaskY);
}

}  // namespace mirrowen
