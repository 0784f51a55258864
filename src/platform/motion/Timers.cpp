/*
 * Keeps timers and fires those that are due, earliest first. `Timers` owns them and handles hold
 * weak references, so a handle does not keep a timer alive. Cancelling sets a flag; the timer
 * itself is removed at the end of `fireDue`.
 */
#include "platform/motion/Timers.h"

#include <algorithm>
#include <optional>

namespace mirrowen {

struct Timer {
    const Clock& clock;
    Owner::Watch owner;
    Timers::Tick action;
    Ms due;
    Ms interval;
    int times;
    int fired = 0;
    bool over = false;
    std::optional<Ms> pausedAt;

    // Also false once the owner has gone, so its action is not called any more.
    bool isActive() const { return !over && *owner; }
};

bool TimerHandle::isActive() const {
    const auto timer = timer_.lock();
    return timer && timer->isActive();
}

void TimerHandle::cancel() const {
    if (const auto timer = timer_.lock()) timer->over = true;
}

void TimerHandle::pause() const {
    const auto timer = timer_.lock();
    if (timer && !timer->pausedAt) timer->pausedAt = timer->clock.now();
}

void TimerHandle::resume() const {
    const auto timer = timer_.lock();
    if (!timer || !timer->pausedAt) return;
    // Moves the due time by the length of the pause: due at 500, paused at 200 and resumed at
    // 1000, it is due at 1300, with the same 300 ms to go.
    timer->due += timer->clock.now() - *timer->pausedAt;
    timer->pausedAt.reset();
}

TimerHandle Timers::after(const Owner& owner, Ms delay, Callback action) {
    return every(
        owner, delay, [action = std::move(action)](int) { action(); }, 1);
}

TimerHandle Timers::every(const Owner& owner, Ms interval, Tick action, int times) {
    // An endless timer without an interval would never let the frame end.
    interval = std::max<Ms>(interval, times == forever ? 1ms : 0ms);
    return TimerHandle(timers_.emplace_back(std::make_shared<Timer>(
        Timer{clock_, owner.watch(), std::move(action), clock_.now() + interval, interval, times})));
}

std::shared_ptr<Timer> Timers::nextDue() const {
    std::shared_ptr<Timer> first;
    for (const auto& timer : timers_) {
        if (!clock_.reached(timer->due) || !timer->isActive() || timer->pausedAt) continue;
        // The strict comparison lets the timer created first win a tie.
        if (!first || timer->due < first->due) first = timer;
    }
    return first;
}

void Timers::fireDue() {
    // Searches afresh after each action, which may add, cancel or pause timers. A timer that is
    // late catches up: with an interval of 100, due at 100, it fires three times at 350.
    while (const auto timer = nextDue()) {
        // Set before the action, so that a cancel from inside it is not overwritten. `fired` is at
        // least 1 here and never equals `forever`, which is 0.
        timer->over = ++timer->fired == timer->times;
        timer->due += timer->interval;
        timer->action(timer->fired);
    }
    std::erase_if(timers_, [](const auto& timer) { return !timer->isActive(); });
}

int Timers::count() const {
    return static_cast<int>(std::ranges::count_if(timers_, &Timer::isActive));
}

}  // namespace mirrowen
