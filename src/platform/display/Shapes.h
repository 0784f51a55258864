#pragma once

#include "platform/display/Node.h"

namespace mirrowen {

/// A rectangle, with round corners if given a radius. With a transparent fill it still takes touches.
class Box : public Node {
public:
    Box(Platform& platform, Size size, double radius = 0) : Node(platform), size(size), radius(radius) {}

    Size size;
    double radius;
    double strokeWidth = 0;
    Color strokeColor;

    Rect extent() const override { return Rect::around({}, size); }

protected:
    void paintContent(const Brush& brush, DrawList& list) const override;
};

class Circle : public Box {
public:
    Circle(Platform& platform, double radius) : Box(platform, {2 * radius, 2 * radius}, radius) {}
};

/// A straight line between two points of its group, in its fill colour.
class Line : public Box {
public:
    Line(Platform& platform, Point from, Point to, double thickness = 1);
};

}  // namespace mirrowen
