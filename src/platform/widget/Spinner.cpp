/*
 * Draws a ring of twelve spokes that grow from faint to solid, and turns the whole group by one
 * spoke at each tick of a timer.
 */
#include "platform/widget/Spinner.h"

#include "platform/Platform.h"
#include "platform/display/Shapes.h"

namespace mirrowen {
namespace {

constexpr int spokes = 12;
constexpr double notch = 360.0 / spokes;
constexpr Size spokeSize{24, 8};
constexpr double spokeReach = 36;

}  // namespace

Spinner::Spinner(Platform& platform) : Group(platform) {
    for (int i = 1; i <= spokes; ++i) {
        const Point place = Transform::rotation(i * notch).apply(Point{spokeReach, 0});
        // The third spoke, for example, stands at 90 degrees with an alpha of 0.25.
        add<Box>(spokeSize, spokeSize.height / 2)
            .place({.x = place.x, .y = place.y, .rotation = i * notch, .alpha = 1.0 * i / spokes});
    }
}

void Spinner::start() {
    stop();
    // A full turn takes 12 * 80 = 960 ms. Tick 13 gives 1 * 30 = 30 degrees.
    turning_ = platform().timers.every(*this, 80ms, [this](int tick) { rotation = tick % spokes * notch; });
}

}  // namespace mirrowen
