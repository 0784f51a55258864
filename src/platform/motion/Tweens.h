#pragma once

#include <optional>
#include <vector>

#include "platform/base/Owner.h"
#include "platform/base/Time.h"
#include "platform/motion/Easing.h"

namespace mirrowen {

class Node;
struct RunningTween;

/// One motion. Values that are left out stay as they are; start values are read when the delay is over.
struct Tween {
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> scale;  ///< both axes
    std::optional<double> xScale;
    std::optional<double> yScale;
    std::optional<double> rotation;
    std::optional<double> alpha;
    std::optional<double> maskX;
    std::optional<double> maskY;
    Ms time = 500ms;
    Ms delay = 0ms;
    Easing easing = Easing::linear;
    Callback onComplete;  ///< not called after a cancel, nor once the target has gone
};

class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<RunningTween> tween) : tween_(std::move(tween)) {}

    bool isActive() const;
    void cancel() const;

private:
    std::weak_ptr<RunningTween> tween_;
};

/// Runs every tween. Game code starts them through `Node::animate`.
class Tweens {
public:
    enum class Values { absolute, relative };

    explicit Tweens(const Clock& clock) : clock_(clock) {}

    TweenHandle start(Node& target, Tween tween, Values values);
    void cancelAll(const Node& target);

    void step();
    int count() const;

private:
    const Clock& clock_;
    std::vector<std::shared_ptr<RunningTween>> tweens_;
};

}  // namespace mirrowen
