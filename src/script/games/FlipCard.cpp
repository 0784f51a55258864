#include "script/games/FlipCard.h"

#include "script/lib/libAnimation.h"

namespace mirrowen {
namespace {

constexpr double cardScale = 0.7;

Tween turnTo(double xScale, Callback onComplete = {}) {
    return {
        .xScale = xScale, .time = 200ms, .easing = Easing::inOutQuad, .onComplete = std::move(onComplete)};
}

}  // namespace

FlipCard::FlipCard(Platform& platform, Global& global, Kind kind, const std::string& name,
                   const std::string& facePicture, double pictureScale)
    : Item(platform, global, kind, name),
      the1(addImage(facePicture, {.scale = cardScale})),
      obj(addPicture(*this, kind, name, {.scale = pictureScale})),
      the2(addImage("image/vat/the12.png", {.scale = cardScale})) {
    keepTrueShape(obj, kind, global);
    centreOnChildren();
}

Ms FlipCard::mo(Callback onOpen) {
    the2.animate(turnTo(0.01, [this, onOpen = std::move(onOpen)] {
        the2.alpha = 0;
        libAnimation::effect(obj);
        say();
        if (onOpen) onOpen();
    }));
    return sound.duration();
}

void FlipCard::dong() {
    the2.alpha = 1;
    the2.xScale = 0.001;
    the2.animate(turnTo(cardScale));
}

}  // namespace mirrowen
