#include "platform/widget/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/Platform.h"

namespace mirrowen {
namespace {

/// A finger that has moved this far is dragging.
constexpr double dragSlack = 15;
/// A finger that has stood still for this long lets go without a flick.
constexpr Ms restTime = 100ms;
constexpr Ms glideTime = 500ms;
constexpr double topSpeed = 3;

}  // namespace

ScrollView::ScrollView(Platform& platform, Size size, double scrollWidth)
    : Group(platform),
      content(addGroup().addGroup({-size.width / 2, -size.height / 2})),
      slider_(*content.parent()),
      size_(size),
      lowest_(std::min(0.0, size.width - scrollWidth)) {
    touch = [this](const Touch& event) {
        follow(event);
        return true;
    };
}

void ScrollView::scrollTo(double position) {
    glide_.cancel();
    slider_.x = position;
}

void ScrollView::follow(const Touch& event) {
    const Ms now = platform().clock.now();
    if (event.phase == TouchPhase::began) {
        // Captured at once, since a quick swipe may be off the window by its first move.
        platform().input.capture(event, *this);
        // The latest finger counts: one that rests on the list must not block it.
        drag_ = Drag{.finger = event.finger,
                     .from = slider_.x,
                     .seenX = event.at.x,
                     .seenAt = now,
                     .mayTap = !glide_.isActive()};
        glide_.cancel();
        return;
    }
    if (!drag_ || drag_->finger != event.finger) return;

    if (std::hypot(event.at.x - event.start.x, event.at.y - event.start.y) > dragSlack) drag_->mayTap = false;
    if (!drag_->mayTap) drag(event);
    if (event.phase == TouchPhase::moved) return;

    const Drag last = *std::exchange(drag_, std::nullopt);
    const bool lifted = event.phase == TouchPhase::ended;
    if (!last.mayTap) {
        glide(lifted && now - last.seenAt < restTime ? last.speed : 0);
    } else if (lifted) {
        tapContent(event.at);
    }
}

// A captured touch makes no tap by itself.
void ScrollView::tapContent(Point at) {
    std::vector<Handle<Node>> hits;
    hitContent(toStage().inverse().apply(at), hits);
    for (const Handle<Node>& node : hits) {
        const auto handler = node ? node->tap : nullptr;
        if (handler && handler(at)) return;
    }
}

void ScrollView::drag(const Touch& event) {
    const double wanted = drag_->from + event.at.x - event.start.x;
    slider_.x = std::clamp(wanted, std::min(lowest_, drag_->from), std::max(0.0, drag_->from));

    const Ms now = platform().clock.now();
    if (now == drag_->seenAt || event.at.x == drag_->seenX) return;
    const double speed = (event.at.x - drag_->seenX) / (now - drag_->seenAt).count();
    drag_->speed = std::clamp(speed, -topSpeed, topSpeed);
    drag_->seenX = event.at.x;
    drag_->seenAt = now;
}

// Slowing evenly from this speed covers half the way that keeping it would.
void ScrollView::glide(double speed) {
    const double target = std::clamp(slider_.x + speed * glideTime.count() / 2, lowest_, 0.0);
    if (target != slider_.x)
        glide_ = slider_.animate({.x = target, .time = glideTime, .easing = Easing::outQuad});
}

void ScrollView::paintContent(const Brush& brush, DrawList& list) const {
    Brush clipped = brush;
    clipped.clip = brush.clip.intersected(brush.toStage.apply(extent()));
    Group::paintContent(clipped, list);
}

// The gaps in the content can be dragged too, and what has scrolled out of sight cannot be touched.
bool ScrollView::hitContent(Point point, std::vector<Handle<Node>>& hits) {
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): the second test is the plain rectangle's
    return extent().contains(point) && (Group::hitContent(point, hits) || Node::hitContent(point, hits));
}

}  // namespace mirrowen
