#pragma once

#include <chrono>

namespace mirrowen {

using namespace std::chrono_literals;

/// Every time and duration. Fractions matter: a frame is 16.67 ms.
using Ms = std::chrono::duration<double, std::milli>;

/// Game time: it moves only when a frame is run.
class Clock {
public:
    Ms now() const { return now_; }
    void advance(Ms step) { now_ += step; }

    /// Forgives the rounding that sixty frames of 1000/60 ms add up to.
    bool reached(Ms time) const { return now_ + Ms(1e-4) >= time; }

private:
    Ms now_{0};
};

}  // namespace mirrowen
