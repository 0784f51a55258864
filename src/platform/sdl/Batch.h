#pragma once

#include <map>
#include <optional>
#include <vector>

#include "platform/display/Capture.h"

namespace mirrowen::sdl {

/// All that decides the colour of a quad's pixels. Quads of equal material are drawn in one call.
struct Material {
    /// A box centred on the origin of the quad's coordinates.
    struct Outline {
        Point corner;  ///< the lower right one
        double radius = 0;
        double strokeWidth = 0;
        Point scale;  ///< pixels to the unit

        bool operator==(const Outline&) const = default;
    };
    struct Stencil {
        unsigned texture = 0;
        Transform toUv;  ///< from screen pixels

        bool operator==(const Stencil&) const = default;
    };

    struct Filtering {
        const Filter* filter = nullptr;
        Point texelSize;
        Point pixelsPerPoint{1, 1};

        bool operator==(const Filtering&) const = default;
    };

    Color tint;
    unsigned texture = 0;  ///< with neither this nor an outline, the quad is filled with the tint
    std::optional<Outline> outline;
    std::optional<Stencil> mask;
    std::optional<Filtering> filtering;
    std::optional<Rect> scissor;  ///< in screen pixels
    bool isOpaque = false;

    bool operator==(const Material&) const = default;
};

/// Gathers a frame's quads and draws them with few GL calls. It needs a current context all its life.
class Batch {
public:
    Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    ~Batch();

    /// Adds a quad behind all those so far. The two maps take `area` to screen pixels and to the
    /// coordinates of the material's texture or outline.
    void addBehind(const Material& material, const Rect& area, const Transform& toScreen,
                   const Transform& toUv);
    /// Draws the quads and forgets them.
    void draw(Size screen);

private:
    struct Vertex {
        float x, y, u, v;
    };
    struct Call {
        Material material;
        int vertices = 0;
    };
    struct Program {
        unsigned name;
        int screen, tint, box, scale, toMask, parameters, texelSize, pixelsPerPoint;
    };

    const Program& programFor(const Material& material);
    void use(const Material& material, Size screen);

    unsigned buffer_ = 0;
    std::map<std::pair<unsigned, std::string>, Program> programs_;  // by features and filter
    std::vector<Vertex> vertices_;
    std::vector<Call> calls_;
};

}  // namespace mirrowen::sdl
