#pragma once

#include "platform/sdl/Raster.h"

namespace mirrowen::sdl {

/// An empty one that filters smoothly and does not repeat.
unsigned bindNewTexture();

/// A raster in GL's keeping. Its smaller levels are textures of their own: unlike mipmaps, that works for
/// any size on OpenGL ES 2, and costs nothing while the picture is shown at its full size.
class Texture {
public:
    struct Level {
        unsigned name = 0;
        int step = 1;    ///< how many of the picture's pixels lie along one of this level's
        Transform toUv;  ///< from the picture's pixels
    };

    explicit Texture(Raster raster);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    /// Such a texture has no level.
    bool isBlank() const { return levels_.empty(); }
    /// The level to draw from when a pixel of the picture is this large on screen.
    const Level& levelFor(double scale) const;

    const std::vector<Patch>& patches() const { return patches_; }
    /// The box round the patches.
    const Rect& content() const { return content_; }
    std::size_t bytes() const { return bytes_; }

private:
    std::vector<Patch> patches_;
    Rect content_;
    std::vector<Level> levels_;
    std::size_t bytes_ = 0;
};

}  // namespace mirrowen::sdl
