#include "script/class/gfunc.h"

#include "platform/Platform.h"

namespace mirrowen {
namespace {

void swing(Node& obj, double by, Ms time, double nextBy, Ms nextTime) {
    obj.animateBy(
        {.y = by, .time = time, .easing = Easing::inOutQuad, .onComplete = [&obj, nextBy, nextTime] {
             obj.stopAnimations();
             swing(obj, nextBy, nextTime, -nextBy, nextTime);
         }});
}

}  // namespace

ShapePiece::ShapePiece(Platform& platform, const std::string& shape)
    : Group(platform),
      bg(addImage("image/shape/" + shape + "3.png", {.alpha = 0})),
      back(addImage("image/shape/" + shape + "1.png")),
      front(addImage("image/shape/" + shape + "2.png")) {
    centreOnChildren();
}

Swatch::Swatch(Platform& platform, const ColorRow& row)
    : Group(platform), bg(addImage("image/color/color2.png")), color(addImage("image/color/color1.png")) {
    color.setFillColor(row.color);
    centreOnChildren();
}

void gfunc::songEff(Node& obj, double len) {
    // Each at a pace of its own, so that neighbours swing out of step.
    songEff(obj, len, 300ms + 10ms * obj.platform().random.between(5, 16));
}

void gfunc::songEff(Node& obj, double len, Ms halfPeriod) {
    swing(obj, -len / 2, halfPeriod / 2, len, halfPeriod);
}

}  // namespace mirrowen
