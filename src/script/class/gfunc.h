#pragma once

#include <algorithm>

#include "platform/display/Group.h"
#include "platform/display/Image.h"
#include "script/Tables.h"

namespace mirrowen {

/// The picture of a shape word. A tint colours its face and leaves its rim.
class ShapePiece : public Group {
public:
    ShapePiece(Platform& platform, const std::string& shape);

    void setFillColor(const Color& color) override { front.setFillColor(color); }

    Image& bg;  ///< the outline that the piece fits: never seen, yet part of its size
    Image& back;
    Image& front;
};

/// A dab of one named colour.
class Swatch : public Group {
public:
    Swatch(Platform& platform, const ColorRow& row);

    Image& bg;
    Image& color;
};

namespace gfunc {

/// Bobs up and down through `len` points, like a thing on a wave (song), until its animations are
/// cancelled. Each half-swing but the first cancels all the object's other animations.
void songEff(Node& obj, double len = 4);
/// The same at a given pace: the time from top to bottom.
void songEff(Node& obj, double len, Ms halfPeriod);

template <class T>
void sortWithX(std::vector<T*>& list) {
    std::ranges::stable_sort(list, {}, [](const Node* node) { return node->x; });
}

inline ShapePiece& newShape(Group& parent, const std::string& shape) {
    return parent.add<ShapePiece>(shape);
}

inline Swatch& newColor(Group& parent, const ColorRow& row) {
    return parent.add<Swatch>(row);
}

}  // namespace gfunc
}  // namespace mirrowen
