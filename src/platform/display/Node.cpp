/*
 * Places, paints and hit-tests a single display object, and hands its tweens and its removal to
 * the platform. toParent() is the shared piece: painting multiplies it onto the brush on the way
 * down, while a hit test inverts it to bring the point into the node's own coordinates. Both turn
 * back at a hidden node, which leaves out its children too.
 */
#include "platform/display/Node.h"

#include <algorithm>

#include "platform/Platform.h"

namespace mirrowen {

void Node::swallowTouches() {
    touch = [](const Touch&) { return true; };
    tap = [](Point) { return true; };
}

void Node::place(const Placement& placement) {
    moveTo(placement.x, placement.y);
    setScale(placement.scale);
    rotation = placement.rotation;
    alpha = placement.alpha;
}

void Node::moveTo(double newX, double newY) {
    x = newX;
    y = newY;
}

void Node::setScale(double across, double down) {
    xScale = across;
    yScale = down;
}

void Node::setMask(const std::string& path) {
    mask_ = platform_.assets.picture(path);
    if (mask_->isLoaded()) {
        platform_.renderer.prepare(mask_);
    } else {
        // A mask that did not load is dropped, so the node is drawn whole.
        mask_.reset();
    }
}

TweenHandle Node::animate(Tween to) {
    return platform_.tweens.start(*this, std::move(to), Tweens::Values::absolute);
}

TweenHandle Node::animateBy(Tween change) {
    return platform_.tweens.start(*this, std::move(change), Tweens::Values::relative);
}

void Node::stopAnimations() {
    platform_.tweens.cancelAll(*this);
}

void Node::toFront() {
    if (parent_) parent_->insert(*this);
}

void Node::toBack() {
    if (parent_) parent_->insertAt(0, *this);
}

void Node::remove() {
    if (!parent_ || !isAlive()) return;
    // Expires the node and what it holds before ownership passes on. release() then clears the
    // parent, so a second remove() does nothing.
    leaveStage();
    platform_.discard(parent_->release(*this));
}

bool Node::isShown() const {
    return isAlive() && isVisible && alpha > 0 && (!parent_ || parent_->isShown());
}

Transform Node::toParent() const {
    const Point origin = pivot();
    // Read from the right: scale about the pivot, turn, then move. For a centred picture 100 wide
    // with anchorX 0, xScale 2 and x 10, the pivot is -50, so the left edge lands at -100 + 100 +
    // 10 = 10.
    return Transform::translation({x, y}) * Transform::rotation(rotation) *
           Transform{xScale, 0, 0, yScale, -origin.x * xScale, -origin.y * yScale};
}

Transform Node::toStage() const {
    return parent_ ? parent_->toStage() * toParent() : toParent();
}

void Node::paint(Brush brush, DrawList& list) const {
    if (!isVisible || alpha <= 0) return;
    brush.toStage = brush.toStage * toParent();
    // Fades multiply down the tree: 0.5 inside a group at 0.5 is drawn at 0.25. An alpha above 1
    // counts as 1.
    brush.color.alpha *= std::min(alpha, 1.0);
    if (mask_) brush.mask = Mask{mask_, brush.toStage * Transform::translation({maskX, maskY})};
    paintContent(brush, list);
}

bool Node::hitTest(Point point, std::vector<Handle<Node>>& hits) {
    if (!isVisible || alpha <= 0 || isInert) return false;
    const Point local = toParent().inverse().apply(point);
    // Here the mask counts as its whole rectangle, whatever its pixels hold.
    if (mask_ && !Rect::around({maskX, maskY}, mask_->size()).contains(local)) return false;
    return hitContent(local, hits);
}

bool Node::hitContent(Point point, std::vector<Handle<Node>>& hits) {
    if (!extent().contains(point)) return false;
    for (Node* node = this; node; node = node->parent_) {
        // A group may already be listed through a child hit earlier; it keeps that place and is
        // not added twice.
        const auto isListed = [node](const Handle<Node>& hit) { return hit.get() == node; };
        if (std::ranges::none_of(hits, isListed)) hits.emplace_back(*node);
    }
    return true;
}

}  // namespace mirrowen
