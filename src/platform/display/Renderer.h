#pragma once

#include <variant>
#include <vector>

#include "platform/display/Picture.h"

namespace mirrowen {

/// A picture through which something is seen: its red times its alpha, and nothing outside it.
struct Mask {
    PicturePtr picture;
    Transform toStage;  ///< of the picture's rectangle in points, centred on the origin
};

/// How a thing is drawn: what it has gathered from its groups on the way down.
struct Brush {
    Transform toStage;
    Color color;  ///< the tint; its alpha is the opacity
    std::optional<Mask> mask;
    Rect clip;  ///< in stage points

    Brush tinted(const Color& tint) const {
        return {toStage, {tint.red, tint.green, tint.blue, tint.alpha * color.alpha}, mask, clip};
    }
};

struct PictureQuad {
    PicturePtr picture;
    Rect source;  ///< in pixels
    Rect place;
};

/// Rectangles, circles and lines are all boxes with more or less round corners.
struct RoundedBox {
    Rect place;
    double radius = 0;
    double strokeWidth = 0;  ///< above 0: only a line of this width along the edge
};

/// One line in the system font, centred on the origin.
struct TextRun {
    std::string text;
    double size = 0;
    bool bold = false;
};

struct Captured;
/// Centred on the origin.
using CapturedPtr = std::shared_ptr<const Captured>;

struct DrawItem {
    Brush brush;
    std::variant<PictureQuad, RoundedBox, TextRun, CapturedPtr> shape;
};

/// What is to be seen, back to front.
using DrawList = std::vector<DrawItem>;

class Renderer {
public:
    virtual ~Renderer() = default;

    virtual Size screenPixels() const = 0;
    /// The picture is about to be shown: a chance to decode it beside the frame loop, or to keep it.
    virtual void prepare(const PicturePtr& picture) = 0;
    /// Reads the whole file, at once. For pictures from outside, whose header alone proves nothing.
    virtual bool canDecode(const Picture& picture) const = 0;
    /// In points.
    virtual Size measure(const TextRun& run) = 0;
    /// Draws over black, with `stage` stretched to fill the screen.
    virtual void render(const DrawList& list, Size stage) = 0;
    virtual std::size_t textureBytes() const = 0;
};

}  // namespace mirrowen
