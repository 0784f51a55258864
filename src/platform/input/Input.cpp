#include "platform/input/Input.h"

#include <algorithm>
#include <cmath>

#include "platform/Platform.h"

namespace mirrowen {
namespace {

/// How far a finger may slip and still tap. Small fingers slip a lot.
constexpr double tapSlack = 30;

/// Calls a copy of the handler, which is free to clear the field that it came from.
template <class Handler, class Event>
bool offer(const Handle<Node>& node, Handler Node::*field, const Event& event) {
    if (!node) return false;
    const Handler handler = (*node).*field;
    return handler && handler(event);
}

}  // namespace

void Input::capture(const Touch& touch, Node& node) {
    const auto finger = fingers_.find(touch.finger);
    if (finger == fingers_.end()) return;
    finger->second.captor = node;
    finger->second.mayTap = false;
}

void Input::release(const Touch& touch) {
    const auto finger = fingers_.find(touch.finger);
    if (finger != fingers_.end()) finger->second.captor = {};
}

bool Input::isCaptured(const Touch& touch, const Node& node) const {
    const auto finger = fingers_.find(touch.finger);
    return finger != fingers_.end() && finger->second.captor.get() == &node;
}

void Input::cancelTouches() {
    while (!fingers_.empty()) cancel(fingers_.begin()->first);
}

void Input::cancel(int finger) {
    const auto found = fingers_.find(finger);
    if (found == fingers_.end()) return;
    const Finger state = found->second;
    // Whoever is being told of this finger right now has been told enough.
    if (delivering_ != finger)
        offer(state.captor, &Node::touch, Touch{TouchPhase::cancelled, state.at, state.start, finger});
    fingers_.erase(finger);
}

void Input::touch(TouchPhase phase, Point at, int finger) {
    if (phase == TouchPhase::began) {
        cancel(finger);  // its end was lost
        if (platform_.scenes.isChanging() && !platform_.alert.isOpen()) return;
        fingers_[finger] = {at, at};
    }
    const auto found = fingers_.find(finger);
    if (found == fingers_.end()) return;

    Finger& state = found->second;
    state.at = at;
    if (std::hypot(at.x - state.start.x, at.y - state.start.y) > tapSlack) state.mayTap = false;
    delivering_ = finger;
    deliver({phase, at, state.start, finger});
    delivering_.reset();

    if (phase == TouchPhase::began || phase == TouchPhase::moved) return;
    const auto lifted = fingers_.extract(finger);
    if (phase != TouchPhase::ended || !lifted || !lifted.mapped().mayTap) return;
    for (const Handle<Node>& node : nodesAt(at)) {
        if (offer(node, &Node::tap, at)) return;
    }
}

void Input::deliver(const Touch& touch) {
    const Finger& finger = fingers_.at(touch.finger);
    if (const Handle<Node> captor = finger.captor) {
        offer(captor, &Node::touch, touch);
        return;
    }
    const std::vector<Handle<Node>> hits = nodesAt(touch.at);
    if (finger.isOwned) {
        // Even once the owner has dropped its handler, as a tapped item does: nothing beneath hears the rest.
        const Handle<Node> owner = finger.owner;
        if (owner && std::ranges::find(hits, owner.get(), &Handle<Node>::get) != hits.end())
            offer(owner, &Node::touch, touch);
        return;
    }
    for (const Handle<Node>& node : hits) {
        if (!offer(node, &Node::touch, touch)) continue;
        const auto taken = fingers_.find(touch.finger);  // the handler may have cancelled it
        if (touch.phase == TouchPhase::began && taken != fingers_.end()) {
            taken->second.owner = node;
            taken->second.isOwned = true;
        }
        return;
    }
    screenTouches.dispatch(touch);
}

std::vector<Handle<Node>> Input::nodesAt(Point point) const {
    std::vector<Handle<Node>> hits;
    platform_.root.hitTest(point, hits);
    return hits;
}

void Input::key(const KeyEvent& event) {
    if (!platform_.alert.takeKey(event)) keys.dispatch(event);
}

void Input::axis(const AxisEvent& event) {
    if (!platform_.alert.takeAxis(event)) axes.dispatch(event);
}

}  // namespace mirrowen
