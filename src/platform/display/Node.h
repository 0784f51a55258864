#pragma once

#include <optional>
#include <string>

#include "platform/base/Geometry.h"
#include "platform/display/Renderer.h"
#include "platform/input/Events.h"
#include "platform/motion/Tweens.h"

namespace mirrowen {

class Group;
class Platform;

struct Placement {
    double x = 0;
    double y = 0;
    double scale = 1;
    double rotation = 0;
    double alpha = 1;
};

/// A display object. Its group owns it, and its tweens and timers end with it.
class Node : public Owner {
public:
    explicit Node(Platform& platform) : platform_(platform) {}

    double x = 0;
    double y = 0;
    double xScale = 1;
    double yScale = 1;
    double rotation = 0;  ///< degrees, clockwise
    double alpha = 1;
    /// The point of the content that lies on (x, y), as fractions of its size.
    double anchorX = 0.5;
    double anchorY = 0.5;
    /// The mask's centre, from the middle of a picture or the origin of a group.
    double maskX = 0;
    double maskY = 0;
    bool isVisible = true;
    /// Takes no touch or tap, and nor do its children: they reach what lies beneath.
    bool isInert = false;

    /// Return true to keep the event from what lies beneath. A handler may clear or replace itself.
    std::function<bool(const Touch&)> touch;
    std::function<bool(Point)> tap;

    /// Keeps every touch and tap on this node from what lies beneath.
    void swallowTouches();

    Platform& platform() const { return platform_; }
    Group* parent() const { return parent_; }

    void place(const Placement& placement);
    void moveTo(double newX, double newY);
    void setScale(double both) { setScale(both, both); }
    void setScale(double across, double down);
    Point position() const { return {x, y}; }

    /// A tint, apart from `alpha`. A group hands it on to its children.
    virtual void setFillColor(const Color& color) { fill_ = color; }
    const Color& fillColor() const { return fill_; }

    /// Of nested masks, the innermost holds.
    void setMask(const std::string& path);

    TweenHandle animate(Tween to);
    /// Like `animate`, with the values added to those at the start.
    TweenHandle animateBy(Tween change);
    void stopAnimations();

    void toFront();
    void toBack();
    /// Leaves the stage for good. References to it stay usable until the frame is over.
    void remove();

    /// Size before the node's own scale and rotation.
    double width() const { return extent().width(); }
    double height() const { return extent().height(); }

    /// On the stage, as scaled and turned. Hidden and transparent children count.
    Rect contentBounds() const { return toStage().apply(extent()); }
    double contentWidth() const { return contentBounds().width(); }
    double contentHeight() const { return contentBounds().height(); }

    /// Visible and not transparent, and all its groups too.
    bool isShown() const;
    virtual bool takesTouches() const { return touch || tap; }

    /// From the coordinates of the content.
    Transform toParent() const;
    Transform toStage() const;

    /// The rectangle that the content fills. A picture's is centred on the origin.
    virtual Rect extent() const = 0;

    /// Adds this node to the list, given how its group is drawn.
    void paint(Brush brush, DrawList& list) const;

    /// Whether the point (in the parent's coordinates) is on this node. Appends the nodes that it is on, in
    /// the order in which they get a touch: the topmost, then its groups, then what lies beneath.
    bool hitTest(Point point, std::vector<Handle<Node>>& hits);

protected:
    /// The point of the content that lies on (x, y).
    virtual Point pivot() const { return extent().at(anchorX, anchorY); }
    virtual void paintContent(const Brush& brush, DrawList& list) const = 0;
    virtual bool hitContent(Point point, std::vector<Handle<Node>>& hits);
    virtual void leaveStage() { expire(); }

private:
    friend class Group;

    Platform& platform_;
    Group* parent_ = nullptr;
    Color fill_;
    PicturePtr mask_;
};

}  // namespace mirrowen
