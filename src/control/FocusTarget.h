#pragma once

#include "platform/widget/Button.h"

namespace mirrowen {

/// Any node can have the focus. This one is a group that says which of its children matter to it.
class FocusTarget : public Group {
public:
    using Group::Group;

    Image* image = nullptr;    ///< what `border` and `shadow` follow
    Button* button = nullptr;  ///< what "fire" presses
};

/// The target's `image` if it has one, or else the target.
const Node& pictureOf(const Node& target);

/// Does to the target what a finger on its middle would.
void activate(Node& target);

}  // namespace mirrowen
