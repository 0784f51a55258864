#pragma once

#include "platform/display/Group.h"

namespace mirrowen {

struct ShadowOptions {
    double angle = 180;  ///< of the light, in degrees
};

/// Adds the blurred, tinted outline of a picture to the group, at its origin and pushed away from the light.
/// The target is a picture, or a `FocusTarget` with an `image`; for anything else there is no shadow.
Node* createShadow(Group& parent, const Node& target, const ShadowOptions& options = {});

}  // namespace mirrowen
