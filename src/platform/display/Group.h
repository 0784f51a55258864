#pragma once

#include <memory>
#include <vector>

#include "platform/display/Node.h"

namespace mirrowen {

class Image;

/// Nodes that move, scale and fade as one. Later children lie in front.
class Group : public Node {
public:
    using Node::Node;

    /// Builds a `T(platform, arguments...)` in front of the other children.
    template <class T, class... Arguments>
    T& add(Arguments&&... arguments) {
        auto child = std::make_unique<T>(platform(), std::forward<Arguments>(arguments)...);
        T& added = *child;
        adopt(children_.size(), std::move(child));
        return added;
    }

    Group& addGroup(const Placement& placement = {});
    Image& addImage(const std::string& path, const Placement& placement = {});

    /// Moves a node here from wherever it is, keeping its own coordinates.
    void insert(Node& node);
    void insertAt(std::size_t index, Node& node);
    void removeChildren();

    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    /// How many nodes there are below this one.
    int descendants() const;

    /// From now on (x, y) is the anchor point of the children's bounds as they are at this moment, so
    /// that a child's later motion does not drag its siblings. Until then it is their origin.
    void centreOnChildren() { frame_ = extent(); }

    void setFillColor(const Color& color) override;
    Rect extent() const override;

protected:
    Point pivot() const override { return frame_ ? frame_->at(anchorX, anchorY) : Point{}; }
    void paintContent(const Brush& brush, DrawList& list) const override;
    bool hitContent(Point point, std::vector<Handle<Node>>& hits) override;
    void leaveStage() override;

private:
    friend class Node;

    void adopt(std::size_t index, std::unique_ptr<Node> child);
    std::unique_ptr<Node> release(Node& child);

    std::vector<std::unique_ptr<Node>> children_;
    std::optional<Rect> frame_;
};

}  // namespace mirrowen
