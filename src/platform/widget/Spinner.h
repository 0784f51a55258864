#pragma once

#include "platform/display/Group.h"
#include "platform/motion/Timers.h"

namespace mirrowen {

/// A wheel of spokes that turns while something is waited for.
class Spinner : public Group {
public:
    explicit Spinner(Platform& platform);

    void start();
    void stop() { turning_.cancel(); }

private:
    TimerHandle turning_;
};

}  // namespace mirrowen
