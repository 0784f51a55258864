/*
 * Moves number fields of nodes from their start values to their targets as the clock advances.
 * `start` turns the given values into tracks, and `step` begins each tween when its delay is over,
 * writes the current values and calls the completion. Cancelled and finished tweens are flagged
 * first and removed at the end of `step`, so the list does not shrink while it is being walked.
 */
#include "platform/motion/Tweens.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Node.h"

namespace mirrowen {

struct RunningTween {
    struct Track {
        // A pointer to the field, so that one loop can serve position, scale, rotation and the
        // rest.
        double Node::*value;
        double to;
        double from = 0;
    };

    Handle<Node> target;
    Tweens::Values values;
    Ms startsAt;
    Ms time;
    Easing easing;
    Callback onComplete;
    std::vector<Track> tracks;
    bool begun = false;
    bool over = false;

    bool isActive() const { return !over && target; }

    void track(double Node::*value, std::optional<double> to) {
        if (to) tracks.push_back({value, *to});
    }

    void begin() {
        begun = true;
        for (Track& track : tracks) {
            track.from = (*target).*track.value;
            // A relative 10 on a field that stands at 40 becomes a target of 50.
            if (values == Tweens::Values::relative) track.to += track.from;
        }
    }

    void moveTo(double progress) const {
        for (const Track& track : tracks) (*target).*track.value = std::lerp(track.from, track.to, progress);
    }
};

bool TweenHandle::isActive() const {
    const auto tween = tween_.lock();
    return tween && tween->isActive();
}

void TweenHandle::cancel() const {
    if (const auto tween = tween_.lock()) tween->over = true;
}

TweenHandle Tweens::start(Node& target, Tween tween, Values values) {
    const auto running = std::make_shared<RunningTween>(RunningTween{
        target, values, clock_.now() + tween.delay, tween.time, tween.easing, std::move(tween.onComplete)});
    running->track(&Node::x, tween.x);
    running->track(&Node::y, tween.y);
    // An axis with its own scale prefers it to the common one.
    running->track(&Node::xScale, tween.xScale ? tween.xScale : tween.scale);
    running->track(&Node::yScale, tween.yScale ? tween.yScale : tween.scale);
    running->track(&Node::rotation, tween.rotation);
    running->track(&Node::alpha, tween.alpha);
    running->track(&Node::maskX, tween.maskX);
    running->track(&Node::maskY, tween.maskY);
    // Without a delay the start values are read now, so later changes to the node before the first
    // step do not alter them.
    if (running->isActive() && tween.delay <= 0ms) running->begin();
    return TweenHandle(tweens_.emplace_back(running));
}

void Tweens::cancelAll(const Node& target) {
    for (const auto& tween : tweens_) {
        if (tween->target.get() == &target) tween->over = true;
    }
}

void Tweens::step() {
    // By index: completions append tweens, and those wait for the next frame.
    const std::size_t running = tweens_.size();
    for (std::size_t i = 0; i < running; ++i) {
        // Refers to the tween itself, not to its place in the vector, so it stays valid when a
        // completion makes the vector grow.
        RunningTween& tween = *tweens_[i];
        // Asked at each tween's turn, as a completion earlier in this loop may have cancelled it
        // or removed its target.
        if (!tween.isActive() || !clock_.reached(tween.startsAt)) continue;
        if (!tween.begun) tween.begin();
        tween.over = clock_.reached(tween.startsAt + tween.time);
        // The last step uses exactly 1 and lands on the target however late the frame is. It also
        // keeps a time of 0 out of the division.
        tween.moveTo(tween.over ? 1 : ease(tween.easing, (clock_.now() - tween.startsAt) / tween.time));
        // By now the tween counts as over and its final values are set, so the completion can
        // start the next motion from there.
        if (tween.over && tween.onComplete) tween.onComplete();
    }
    std::erase_if(tweens_, [](const auto& tween) { return !tween->isActive(); });
}

int Tweens::count() const {
    return static_cast<int>(std::ranges::count_if(tweens_, &RunningTween::isActive));
}

}  // namespace mirrowen
