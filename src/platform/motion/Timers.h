#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/Owner.h"
#include "platform/base/Time.h"

namespace mirrowen {

struct Timer;

/// Safe to keep: on a timer that is over, or on none, every call does nothing.
class TimerHandle {
public:
    TimerHandle() = default;
    explicit TimerHandle(std::weak_ptr<Timer> timer) : timer_(std::move(timer)) {}

    bool isActive() const;
    void cancel() const;
    void pause() const;
    void resume() const;

private:
    std::weak_ptr<Timer> timer_;
};

/// A timer fires at the first frame at or after its time, in order of time and then of creation.
class Timers {
public:
    static constexpr int forever = 0;
    /// Is given the number of the tick, from 1.
    using Tick = std::function<void(int)>;

    explicit Timers(const Clock& clock) : clock_(clock) {}

    TimerHandle after(const Owner& owner, Ms delay, Callback action);
    TimerHandle every(const Owner& owner, Ms interval, Tick action, int times = forever);

    void fireDue();
    int count() const;

private:
    std::shared_ptr<Timer> nextDue() const;

    const Clock& clock_;
    std::vector<std::shared_ptr<Timer>> timers_;  // in order of creation
};

}  // namespace mirrowen
