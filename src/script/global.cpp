/*
 * Holds what lasts from one scene to the next: the hint hand, sound loading and the timer
 * registry. Timers started through `after` and `every` are listed here, so that a scene can pause
 * or cancel them together. The hand's swing is one of them, and its handle is kept apart as well,
 * so that it can be stopped alone.
 */
#include "script/global.h"

#include <algorithm>

#include "config.h"

namespace mirrowen {

HintHand::HintHand(Platform& platform, Global& global) : Image(platform, "image/hand.png"), global_(global) {
    place({.x = config::centre.x, .y = config::centre.y, .alpha = 0});
}

void HintHand::wiggle(double turn, double Node::*axis) {
    constexpr int ticks = 8;
    stop();
    rotation = turn;
    alpha = 1;
    // `home` is where the hand stands when the swing starts, so place it first. Even ticks put it
    // 20 before `home`, odd ones back, and the eighth hides it after 1600 ms.
    const auto swing = [this, axis, home = this->*axis](int tick) {
        this->*axis = tick % 2 == 1 ? home : home - 20;
        if (tick == ticks) alpha = 0;
    };
    global_.timerHand = global_.every(*this, 200ms, swing, ticks);
}

void HintHand::stop() {
    if (!global_.timerHand) return;
    global_.timerHand->cancel();
    global_.timerHand.reset();
    alpha = 0;
}

Global::Global(Platform& platform) : platform(platform), hand(platform.stage.add<HintHand>(*this)) {
    if (platform.system.platform == "WinPhone") {
        audiopath = "audio/winphone/";
        audioFileType = ".ogg";
    }
    const Point scale = platform.contentScale();
    // The larger scale becomes 1 and the other shrinks to match: 2 and 1.6 give 1 and 0.8.
    dxScale = scale.x / std::max(scale.x, scale.y);
    dyScale = scale.y / std::max(scale.x, scale.y);
}

Sound Global::openSound(const std::string& name) const {
    return platform.audio.load(audiopath + name + audioFileType);
}

Sound Global::loadSound(const std::string& folder, const std::string& name) {
    return audio[name] = openSound(folder + name);
}

TimerHandle Global::after(const Owner& owner, Ms delay, Callback action) {
    return timerId.emplace_back(platform.timers.after(owner, delay, std::move(action)));
}

TimerHandle Global::every(const Owner& owner, Ms interval, Timers::Tick action, int times) {
    return timerId.emplace_back(platform.timers.every(owner, interval, std::move(action), times));
}

void Global::removeTimer() {
    for (const TimerHandle& timer : timerId) timer.cancel();
    timerId.clear();
}

void Global::pauseTimer() const {
    for (const TimerHandle& timer : timerId) timer.pause();
}

void Global::resumeTimer() const {
    for (const TimerHandle& timer : timerId) timer.resume();
}

}  // namespace mirrowen
