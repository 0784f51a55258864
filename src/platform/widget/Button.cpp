/*
 * Turns the touches on a picture into a press and a release. A touch that begins is captured, so
 * that follow still hears of it once it has left the picture. The release is reported only if that
 * same finger ends inside while the button is shown.
 */
#include "platform/widget/Button.h"

#include "platform/Platform.h"
#include "platform/display/Image.h"

namespace mirrowen {

Button::Button(Platform& platform, const std::string& path, const std::string& overPath)
    : Group(platform), normal_(addImage(path)) {
    if (!overPath.empty() && overPath != path) over_ = &addImage(overPath);
    showPressed(false);
    centreOnChildren();
    touch = [this](const Touch& event) {
        if (enabled_) follow(event);
        return true;
    };
}

void Button::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (enabled) return;
    // With the finger forgotten, lifting it later releases nothing, even if the button has been
    // enabled again by then.
    finger_.reset();
    showPressed(false);
}

void Button::follow(const Touch& event) {
    if (event.phase == TouchPhase::began) {
        finger_ = event.finger;  // the latest finger counts: one that rests on the button must not block it
        platform().input.capture(event, *this);
        showPressed(true);
        if (onPress) onPress();
        return;
    }
    if (finger_ != event.finger || !platform().input.isCaptured(event, *this)) return;

    const bool inside = contentBounds().contains(event.at);
    // Sliding off shows the normal picture and sliding back the pressed one; an end or a cancel
    // shows the normal one.
    showPressed(inside && event.phase == TouchPhase::moved);
    if (event.phase == TouchPhase::moved) return;
    finger_.reset();
    if (inside && event.phase == TouchPhase::ended && isShown() && onRelease) onRelease();
}

void Button::showPressed(bool pressed) {
    if (!over_) return;
    over_->isVisible = pressed;
    normal_.isVisible = !pressed;
}

}  // namespace mirrowen
