#pragma once

#include "platform/display/Group.h"

namespace mirrowen {

/// Sets the group's children in rows of three, `gap` apart, and centres the group on them.
inline void layOutInThrees(Group& block, Size gap) {
    int index = 0;
    for (const auto& child : block.children()) {
        const int column = index % 3;
        const int row = index++ / 3;
        child->moveTo(column * (child->width() * child->xScale + gap.width),
                      row * (child->height() * child->yScale + gap.height));
    }
    block.centreOnChildren();
}

}  // namespace mirrowen
