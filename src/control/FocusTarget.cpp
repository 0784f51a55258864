#include "control/FocusTarget.h"

#include "platform/display/Image.h"

namespace mirrowen {
namespace {

/// No finger has this number, so a handler that captures its touch takes nobody else's.
constexpr int remoteFinger = -1;

Button* buttonOf(Node& target) {
    const auto* group = dynamic_cast<FocusTarget*>(&target);
    return group && !target.touch ? group->button : dynamic_cast<Button*>(&target);
}

/// Handlers are called through copies: they are free to clear themselves.
void tapOn(Node& target) {
    const Point middle = target.contentBounds().centre();
    for (const TouchPhase phase : {TouchPhase::began, TouchPhase::ended}) {
        if (const auto touch = target.touch; touch && target.isAlive())
            touch({phase, middle, middle, remoteFinger});
    }
    if (const auto tap = target.tap; tap && target.isAlive()) tap(middle);
}

}  // namespace

const Node& pictureOf(const Node& target) {
    const auto* group = dynamic_cast<const FocusTarget*>(&target);
    return group && group->image ? *group->image : target;
}

void activate(Node& target) {
    const Button* button = buttonOf(target);
    if (!button) return tapOn(target);
    const Callback press = button->onRelease ? button->onRelease : button->onPress;
    if (press && button->isEnabled()) press();
}

}  // namespace mirrowen
