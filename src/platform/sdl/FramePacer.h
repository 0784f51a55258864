#pragma once

#include <algorithm>
#include <cmath>

#include "platform/base/Time.h"

namespace mirrowen::sdl {

/// Sets frames on a grid of sixty to the second. The game's clock moves by whole frames only, so that
/// motion is even however unevenly the loop is woken.
class FramePacer {
public:
    static constexpr Ms period{1000.0 / 60};
    /// A slow device catches up by this many frames at most. The rest of a stall is time lost.
    static constexpr double longestStep = 4;

    struct Frame {
        Ms wait;  ///< before it starts
        Ms step;  ///< of the game's clock
    };

    explicit FramePacer(Ms now) : due_(now) {}

    Frame next(Ms now) {
        const Ms wait = std::max(due_ - now, Ms(0));
        const double frames = 1 + std::floor(std::max(now - due_, Ms(0)) / period);
        due_ += frames * period;
        return {wait, std::min(frames, longestStep) * period};
    }

private:
    Ms due_;
};

}  // namespace mirrowen::sdl
