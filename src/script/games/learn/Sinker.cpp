#include "script/games/learn/Sinker.h"

namespace mirrowen {

Sinker::Sinker(Platform& platform, const Waterline& waterline, const std::function<Node&(Group&)>& addBody)
    : Group(platform),
      body_(addBody(*this)),
      ripples_(addImage("image/vat/nuoc1.png", {.x = waterline.ripples.x, .y = waterline.ripples.y})) {
    body_.setMask(waterline.mask);
    body_.maskY = waterline.maskY;
}

void Sinker::hide() {
    // The mask travels with its picture, so it has to move the other way to stay in place.
    const double depth = body_.height();
    body_.animateBy({.y = depth, .maskY = -depth, .time = 600ms, .easing = Easing::inOutBack});
    ripples_.animate(
        {.scale = 0.3, .alpha = 0.1, .time = 200ms, .delay = 400ms, .easing = Easing::inOutQuad});
}

}  // namespace mirrowen
