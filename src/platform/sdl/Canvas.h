#pragma once

#include <functional>

#include "platform/base/Geometry.h"

namespace mirrowen::sdl {

/// A texture that is drawn on instead of the screen, once. It needs a current context all its life.
class Canvas {
public:
    /// Starts transparent, and keeps what `draw` draws.
    Canvas(Size pixels, const std::function<void()>& draw);
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas();

    unsigned texture() const { return texture_; }
    /// From its pixels, counted from the top; GL keeps the rows from the bottom.
    Transform toUv() const { return {1 / pixels_.width, 0, 0, -1 / pixels_.height, 0, 1}; }

private:
    Size pixels_;
    unsigned texture_;
};

}  // namespace mirrowen::sdl
