#pragma once

#include "script/games/Content.h"
#include "script/lib/libAnimation.h"

/// What the tap-to-hear games on the water have in common.
namespace mirrowen::water {

/// Different items of the pool. Letters come as all vowels or all consonants.
inline Names draw(Pool& pool, Kind kind, int count, LetterY y = LetterY::consonant) {
    return kind == Kind::letter ? pool.drawAlike(count, y) : pool.draw(count);
}

/// Floats in from the right in 500 ms.
inline void driftIn(Node& obj, Callback onArrival = {}) {
    libAnimation::show(obj, {.name = rightAlpha,
                             .time = 500ms,
                             .len = 150,
                             .easing = Easing::linear,
                             .onComplete = std::move(onArrival)});
}

}  // namespace mirrowen::water
