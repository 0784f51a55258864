#pragma once

#include "platform/display/Sprite.h"

namespace mirrowen {

/// A bird (chim) that flaps its wings from when it is told to `play`.
class Bird : public Sprite {
public:
    explicit Bird(Platform& platform)
        : Sprite(platform, {"image/vat/chim2.png", {220, 154}}, {{"active1", {1, 2, 3, 2}, 450ms}}) {}
};

}  // namespace mirrowen
