/*
 * Builds compound display objects as groups that add their parts as children and centre on them.
 * `OnOff` and `PressButton` react through handlers set in their constructors, which capture `this`
 * and return true even when disabled. A press on the button runs from `press`, which captures the
 * touch, to `follow`, which ends it. The free functions add such an object to a parent and return
 * a reference to it.
 */
#include "script/lib/overApi.h"

#include "platform/Platform.h"
#include "platform/display/Image.h"

namespace mirrowen::overApi {
namespace {

constexpr double shadowOffset = 3;
constexpr double pressDepth = 2;

Node& addFace(Group& toggle, const std::string& image, const std::string& label,
              const OnOffOptions& options) {
    if (!image.empty()) return toggle.addImage(image);
    return toggle.add<Text>(label, options.fontSize, options.font);
}

// A point exactly on the edge counts as outside.
bool isStrictlyInside(const Rect& bounds, Point point) {
    return point.x > bounds.left && point.x < bounds.right && point.y > bounds.top && point.y < bounds.bottom;
}

}  // namespace

TextShadow::TextShadow(Platform& platform, const std::string& value, const std::string& font, double size)
    : Group(platform), shadow(add<Text>(value, size, font)), text(add<Text>(value, size, font)) {
    shadow.place({.x = shadowOffset, .y = shadowOffset, .alpha = 0.2});
    shadow.setFillColor(Color::grey(0));
    centreOnChildren();
}

void TextShadow::setText(const std::string& value) {
    shadow.setText(value);
    text.setText(value);
    centreOnChildren();
}

OnOff::OnOff(Platform& platform, const OnOffOptions& options)
    : Group(platform),
      onObj(addFace(*this, options.imageOn, options.labelOn, options)),
      offObj(addFace(*this, options.imageOff, options.labelOff, options)) {
    setOnOff(true);
    centreOnChildren();
    // The callbacks are copied because `options` may be a temporary, as it is when `newOnOff` uses
    // its default.
    tap = [this, completeOn = options.completeOn, completeOff = options.completeOff](Point) {
        if (!enabled_) return true;
        // The faces' visibility is the toggle's only state: a tap turns it on exactly when the off
        // face is showing.
        const bool on = offObj.isVisible;
        setOnOff(on);
        if (const Callback& complete = on ? completeOn : completeOff) complete();
        return true;
    };
}

void OnOff::setOnOff(bool on) {
    onObj.isVisible = on;
    offObj.isVisible = !on;
}

PressButton::PressButton(Platform& platform, const ButtonOptions& options)
    : Group(platform), onClick_(options.onClick) {
    insert(options.image);
    insert(options.label);
    centreOnChildren();
    touch = [this, &input = platform.input](const Touch& event) {
        if (event.phase == TouchPhase::began) {
            if (enabled_) press(event);
        } else if (input.isCaptured(event, *this)) {
            follow(event);
        }
        return true;
    };
}

void PressButton::press(const Touch& event) {
    // Stored once, so that a second finger on the sunken button does not take the lowered place
    // for its home. From (100, 50) it sinks to (102, 52), however often it is pressed.
    if (!home_) home_ = position();
    moveTo(home_->x + pressDepth, home_->y + pressDepth);
    platform().input.capture(event, *this);
}

void PressButton::follow(const Touch& event) {
    const bool lifted = event.phase != TouchPhase::moved;
    if (!lifted && isStrictlyInside(contentBounds(), event.at)) return;
    // Reached when the touch ends or slides off. Sliding off also releases the capture without a
    // click, so moving back onto the button does not press it again.
    moveTo(home_->x, home_->y);
    if (lifted && onClick_) onClick_();
    platform().input.release(event);
}

TextShadow& newTextShadow(Group& parent, const std::string& text, const std::string& font, double size) {
    return parent.add<TextShadow>(text, font, size);
}

OnOff& newOnOff(Group& parent, const OnOffOptions& options) {
    return parent.add<OnOff>(options);
}

PressButton& newButton(Group& parent, const ButtonOptions& options) {
    return parent.add<PressButton>(options);
}

}  // namespace mirrowen::overApi
