#pragma once

#include <array>

#include "platform/display/Node.h"

namespace mirrowen {

/// A shader of the game's own. Both parts are GLSL ES functions, which may read `vec4 parameters`.
struct Filter {
    /// `vec2 moved(vec2 position)`, in stage points.
    std::string vertex = "vec2 moved(vec2 position) { return position; }";
    /// `vec4 shaded(vec2 uv)`, premultiplied. It may also read `sampler2D picture` and `vec2 texelSize`.
    std::string fragment;
    std::array<double, 4> parameters{};
};

struct GaussianBlur {
    int size = 0;  ///< in points, across and down; 32 at most
    double sigma = 1;
};

/// What a node looked like at one moment. The renderer draws it once, a pixel to the point.
struct Captured {
    DrawList list;
    Size size;
    GaussianBlur blur;
    std::optional<Filter> filter;  ///< works on the blur's output
};

/// A node and all in it as one picture, which stays when the node has changed or gone.
class Capture final : public Node {
public:
    Capture(Platform& platform, const Node& source, GaussianBlur blur = {},
            std::optional<Filter> filter = {});

    Rect extent() const override { return Rect::around({}, captured_->size); }

private:
    void paintContent(const Brush& brush, DrawList& list) const override;

    std::shared_ptr<const Captured> captured_;
};

}  // namespace mirrowen
