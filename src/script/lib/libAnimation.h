#pragma once

#include "platform/display/Node.h"

namespace mirrowen {

/// Ready-made entrances and exits. An object's home is where it stands, at its scale, when one is called.
namespace libAnimation {

enum Preset {
    alpha = 0,
    topAlpha = 1,
    bottomAlpha = 2,
    rightAlpha = 3,
    leftAlpha = 4,
    fromSmall = 5,
    fromBig = 6,
    toBig = 6,
    toSmall = 7,
    click = 7,
};

/// What is left out gets the preset's own default.
struct Options {
    Preset name = libAnimation::alpha;
    std::optional<Ms> time;  ///< the two steps of a scale preset last 10/21 of it
    double len = 50;         ///< of a slide
    std::optional<Easing> easing;
    std::optional<double> alpha;  ///< `show` starts from it; `toSmall` and `toBig` head for it
    std::optional<double> xScale;
    std::optional<double> yScale;
    Callback onComplete;
};

/// Cancels the object's animations, and brings it in to its home, opaque.
void show(Node& obj, const Options& options = {});
void show(Platform& platform, Node* obj, const Options& options = {});

/// Cancels the object's animations, and takes it out; it ends transparent, but back at its home.
void hide(Node& obj, const Options& options = {});
void hide(Platform& platform, Node* obj, const Options& options = {});

/// The press pulse: a short squeeze, on top of whatever else moves the object.
void effect(Node& obj, Preset name = click);

/// Presets leave nothing behind, so there is nothing to clear.
inline void clear(Node&) {}

}  // namespace libAnimation

using libAnimation::bottomAlpha, libAnimation::leftAlpha, libAnimation::rightAlpha, libAnimation::topAlpha;
using libAnimation::fromBig, libAnimation::fromSmall, libAnimation::toBig, libAnimation::toSmall;

}  // namespace mirrowen
