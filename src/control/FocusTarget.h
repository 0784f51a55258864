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

/// Does to the target what a finger on its middle would.
void activate(Node& target);

}  // namespace mirrowen
