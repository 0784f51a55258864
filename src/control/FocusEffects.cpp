/*
 * Shows the focus in three ways: by marks, which are extra nodes placed by the target; by pulses,
 * which are tweens that swing back and forth; and by direct changes to the target's colour or
 * height. `redraw` takes the old mark away, records how the targets looked, undoes the effect on
 * the unfocused ones and applies it to the focused one. The recorded values in `homes_` are what
 * pulses and lifts are reckoned from and return to, so they must be kept before either starts.
 */
#include "control/FocusEffects.h"

#include <algorithm>

#include "control/FocusTarget.h"
#include "control/shadow.h"
#include "platform/Platform.h"
#include "platform/display/Shapes.h"

namespace mirrowen {
namespace {

constexpr Color orange{1, 174 / 255.0, 0};
// Both the peak of a pulse and the size of the frame: a target 100 wide pulses up to 110 and gets
// a frame 110 wide.
constexpr double swell = 1.1;
constexpr double liftHeight = 20;
constexpr Ms swingTime = 500ms;

/// What `moveUp` moves: the target and its companion, as far as they are on the stage.
std::vector<Node*> withCompanion(const FocusList::Entry& entry) {
    // If the data holds a picture path, there is no companion. Handles to nodes that are gone give
    // null, and those are dropped.
    const auto* companion = std::get_if<Handle<Node>>(&entry.data);
    std::vector<Node*> nodes{entry.target.get(), companion ? companion->get() : nullptr};
    std::erase(nodes, nullptr);
    return nodes;
}

/// As its group sees it, since that is where the marks go.
Size sizeOf(const Node& target) {
    const Rect bounds = target.toParent().apply(target.extent());
    return {bounds.width(), bounds.height()};
}

/// Where the target, or the picture in it, stands in the target's group.
Point placeOf(const Node& part, const Node& target) {
    // A picture's position is in the target's own coordinates, so it has to be mapped into the
    // group where the mark is placed.
    return &part == &target ? target.position() : target.toParent().apply(part.position());
}

void align(Node& mark, const Node& part, const Node& target) {
    const Point place = placeOf(part, target);
    mark.moveTo(place.x, place.y);
    mark.anchorX = part.anchorX;
    mark.anchorY = part.anchorY;
}

Node& addFrame(const Node& target) {
    constexpr Size ownSize{431, 372};
    const Size size = sizeOf(target);
    Image& frame = target.parent()->addImage("control/view_choice2.png");
    // The scale is the wanted size over the picture's own: for a target 215.5 wide, 215.5 * 1.1 /
    // 431 = 0.55.
    frame.setScale(size.width * swell / ownSize.width, size.height * swell / ownSize.height);
    align(frame, target, target);
    return frame;
}

Node& addOutline(const Node& target) {
    auto& outline = target.parent()->add<Box>(sizeOf(target), 10);
    outline.setFillColor({.alpha = 0});
    outline.strokeColor = {1, 0, 0};
    outline.strokeWidth = 5;
    align(outline, pictureOf(target), target);
    return outline;
}

Handle<Node> addShadow(const Node& target) {
    Node* shadow = createShadow(*target.parent(), target);
    if (!shadow) return {};
    const Point place = placeOf(pictureOf(target), target);
    shadow->moveTo(place.x, place.y);
    return *shadow;
}

Handle<Node> addGlow(const Node& target, const FocusOptions::Data& data) {
    const auto* path = std::get_if<std::string>(&data);
    // `FocusList` fills in an empty path for a target without data, and that means no glow.
    if (!path || path->empty()) return {};
    Image& glow = target.parent()->addImage(*path, {target.x, target.y});
    glow.setScale(target.xScale, target.yScale);
    return glow;
}

}  // namespace

FocusEffects::FocusEffects(Platform& platform)
    : cursor_(platform.stage.addImage("control/cursor.png", {.rotation = 90})) {
    cursor_.isVisible = false;
}

void FocusEffects::redraw(const FocusList& list) {
    removeMarks();
    // `homes_` is a list because running tweens hold references to its elements, which must stay
    // put while others are added or removed.
    homes_.remove_if([](const Home& home) { return !home.target; });
    for (const FocusList::Entry& entry : list.entries()) {
        if (!entry.target) continue;
        keepHome(entry, list.typeView);
        // Undoing every unfocused target saves having to remember which one had the focus before.
        if (&entry != list.focused()) undo(entry, list.typeView);
    }
    if (const FocusList::Entry* focused = list.focused()) apply(*focused, list.typeView);
}

void FocusEffects::clear(const FocusList& list) {
    removeMarks();
    if (const FocusList::Entry* focused = list.focused()) undo(*focused, list.typeView);
}

void FocusEffects::remove(const FocusList& list) {
    removeMarks();
    // Targets that have left the stage are skipped, since `undo` dereferences the target.
    for (const FocusList::Entry& entry : list.entries()) {
        if (entry.target) undo(entry, list.typeView);
    }
}

void FocusEffects::removeMarks() {
    cursor_.isVisible = false;
    if (mark_) mark_->remove();
}

FocusEffects::Home& FocusEffects::homeOf(Node& target) {
    // A home whose target is gone yields null here, so it can't match a live node.
    const auto found = std::ranges::find(homes_, &target, [](const Home& home) { return home.target.get(); });
    return found != homes_.end() ? *found : homes_.emplace_back(Home{target});
}

void FocusEffects::keepHome(const FocusList::Entry& entry, FocusView view) {
    for (Node* node : withCompanion(entry)) {
        Home& home = homeOf(*node);
        const bool zooms = view == FocusView::zoom || view == FocusView::zoom2;
        // Only the first value counts. A redraw can come in the middle of a pulse, and storing the
        // scale of that moment, say 1.05 instead of 1, would make the target grow a little with
        // every visit.
        if (zooms && !home.scale) home.scale = {node->xScale, node->yScale};
        if (view == FocusView::fade && !home.alpha) home.alpha = node->alpha;
        if (view == FocusView::moveUp && !home.y) home.y = node->y;
    }
}

void FocusEffects::apply(const FocusList::Entry& entry, FocusView view) {
    Node& target = *entry.target;
    switch (view) {
    case FocusView::cursor: pointAt(target); break;
    case FocusView::overlay: target.setFillColor(orange); break;
    case FocusView::zoom:
        startPulse(target, view);
        mark_ = addFrame(target);
        break;
    case FocusView::zoom2:
    case FocusView::fade: startPulse(target, view); break;
    case FocusView::lineChoice: mark_ = addFrame(target); break;
    case FocusView::border: mark_ = addOutline(target); break;
    case FocusView::moveUp: lift(entry, liftHeight); break;
    case FocusView::shadow: mark_ = addShadow(target); break;
    case FocusView::outerGlow: mark_ = addGlow(target, entry.data); break;
    case FocusView::none: break;
    }
}

void FocusEffects::undo(const FocusList::Entry& entry, FocusView view) {
    stopPulse(*entry.target);
    if (view == FocusView::overlay) entry.target->setFillColor({});
    if (view == FocusView::moveUp) lift(entry, 0);
}

void FocusEffects::startPulse(Node& target, FocusView view) {
    Home& home = homeOf(target);
    // A redraw must not restart a pulse that is already running.
    if (home.pulse.isActive()) return;
    home.pulsesIn = view;
    swing(home, true);
}

// Each tween starts the opposite one when it completes, so the pulse runs until it is cancelled.
// With a home scale of 0.5 it swings between 0.55 and 0.5. A fade goes to an alpha of 0.5 whatever
// the home value is.
void FocusEffects::swing(Home& home, bool away) {
    Tween tween{.time = swingTime, .onComplete = [&home, away] { swing(home, !away); }};
    if (home.pulsesIn == FocusView::fade) {
        tween.alpha = away ? 0.5 : *home.alpha;
    } else {
        tween.xScale = home.scale->x * (away ? swell : 1);
        tween.yScale = home.scale->y * (away ? swell : 1);
    }
    home.pulse = home.target->animate(std::move(tween));
}

void FocusEffects::stopPulse(Node& target) {
    Home& home = homeOf(target);
    // `pulsesIn` tells which property to restore, even if the list's view has changed since.
    // Emptying it makes a second call do nothing.
    const std::optional<FocusView> view = std::exchange(home.pulsesIn, std::nullopt);
    if (!view) return;
    // The tween has to stop before the value is restored, or it would go on changing it.
    home.pulse.cancel();
    if (view == FocusView::fade) {
        target.alpha = *home.alpha;
    } else {
        target.setScale(home.scale->x, home.scale->y);
    }
}

void FocusEffects::lift(const FocusList::Entry& entry, double by) {
    for (Node* node : withCompanion(entry)) {
        // Reckoned from the recorded height, not the present one, so repeated redraws don't add
        // up: from 100 the node goes to 80 and stays there, and a lift by 0 brings it back to 100.
        if (const std::optional<double> y = homeOf(*node).y) node->y = *y - by;
    }
}

void FocusEffects::pointAt(const Node& target) {
    cursor_.moveTo(target.x, target.y - target.contentHeight() / 2);
    cursor_.isVisible = true;
}

}  // namespace mirrowen
