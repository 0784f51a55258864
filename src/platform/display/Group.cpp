/*
 * Owns child nodes and passes painting, hit tests, tints and leaving the stage down to them.
 * Children join through adopt() and go through release(), which keep each parent pointer in step
 * with the list. The list runs from back to front: painting follows it, and hit tests walk it
 * backwards so that the topmost child comes first.
 */
#include "platform/display/Group.h"

#include <algorithm>

#include "platform/display/Image.h"

namespace mirrowen {

Group& Group::addGroup(const Placement& placement) {
    auto& group = add<Group>();
    group.place(placement);
    return group;
}

Image& Group::addImage(const std::string& path, const Placement& placement) {
    auto& image = add<Image>(path);
    image.place(placement);
    return image;
}

void Group::insert(Node& node) {
    insertAt(children_.size(), node);
}

void Group::insertAt(std::size_t index, Node& node) {
    if (node.parent_ && node.isAlive()) adopt(index, node.parent_->release(node));
}

// Children of an expired group have expired too, and remove() does nothing for them, so without
// the isAlive() test the loop would not end.
void Group::removeChildren() {
    while (isAlive() && !children_.empty()) children_.back()->remove();
}

void Group::adopt(std::size_t index, std::unique_ptr<Node> child) {
    child->parent_ = this;
    // A group that has already left the stage takes its new child off it as well.
    if (!isAlive()) child->leaveStage();
    // The clamp matters when a node moves within its own group: with three children, insert() asks
    // for index 3, but release() has left two, so it becomes 2.
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(std::min(index, children_.size())),
                     std::move(child));
}

std::unique_ptr<Node> Group::release(Node& child) {
    // The child must be in this list, since the place found is used as it is.
    const auto place = std::ranges::find(children_, &child, &std::unique_ptr<Node>::get);
    std::unique_ptr<Node> released = std::move(*place);
    children_.erase(place);
    released->parent_ = nullptr;
    return released;
}

int Group::descendants() const {
    int count = 0;
    for (const auto& child : children_) {
        const auto* group = dynamic_cast<const Group*>(child.get());
        count += 1 + (group ? group->descendants() : 0);
    }
    return count;
}

void Group::setFillColor(const Color& color) {
    for (const auto& child : children_) child->setFillColor(color);
}

Rect Group::extent() const {
    std::optional<Rect> all;
    for (const auto& child : children_) {
        const Rect own = child->extent();
        if (own.width() == 0 && own.height() == 0) continue;  // an empty group lies nowhere
        const Rect bounds = child->toParent().apply(own);
        all = all ? all->united(bounds) : bounds;
    }
    return all.value_or(Rect{});
}

void Group::paintContent(const Brush& brush, DrawList& list) const {
    for (const auto& child : children_) child->paint(brush, list);
}

bool Group::hitContent(Point point, std::vector<Handle<Node>>& hits) {
    bool hit = false;
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
        // hitTest() stands before the || so that children beneath a hit are still tested and
        // listed.
        hit = (*child)->hitTest(point, hits) || hit;
    }
    return hit;
}

void Group::leaveStage() {
    Node::leaveStage();
    for (const auto& child : children_) child->leaveStage();
}

}  // namespace mirrowen
