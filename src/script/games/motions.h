#pragma once

#include "script/class/gfunc.h"
#include "script/lib/libAnimation.h"

namespace mirrowen {

/// Floats in on the water from the right, in 500 ms.
inline void driftIn(Node& obj, Callback onArrival = {}) {
    libAnimation::show(obj, {.name = rightAlpha,
                             .time = 500ms,
                             .len = 150,
                             .easing = Easing::linear,
                             .onComplete = std::move(onArrival)});
}

inline void driftInAndBob(Node& obj) {
    driftIn(obj, [&obj] { gfunc::songEff(obj); });
}

/// Runs the two motions in turn, until the node's animations are stopped.
inline void toAndFro(Node& obj, const Tween& there, const Tween& back) {
    Tween first = there;
    first.onComplete = [&obj, there, back] { toAndFro(obj, back, there); };
    obj.animate(std::move(first));
}

}  // namespace mirrowen
