#pragma once

#include "platform/display/Group.h"
#include "platform/display/Image.h"
#include "script/lib/libAnimation.h"

namespace mirrowen {

/// A board (bang) on legs, with a face that can be tinted.
class Easel {
public:
    Easel(Group& parent, const Placement& placement)
        : bang(parent.addImage("image/vat/bang6.png", placement)),
          bang1(parent.addImage("image/vat/bang6_1.png", placement)) {}

    /// In 300 ms it comes down from `height` above its place.
    void show(Callback onArrival, double height = 50) const {
        libAnimation::show(bang, {.name = topAlpha, .len = height});
        libAnimation::show(bang1, {.name = topAlpha, .len = height, .onComplete = std::move(onArrival)});
    }

    Image& bang;
    Image& bang1;  ///< the face
};

}  // namespace mirrowen
