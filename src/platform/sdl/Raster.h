#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/base/Geometry.h"

struct SDL_Surface;

namespace mirrowen::sdl {

/// Premultiplied 0xAARRGGBB pixels, row by row.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

/// A part of a picture in which there is something to see.
struct Patch {
    Rect area;  ///< in pixels
    bool isOpaque = false;
};

/// A picture made ready for drawing. No GL is needed for that, so any thread can do it.
struct Raster {
    /// Nothing if the file is missing or corrupt.
    static std::optional<Raster> decode(const std::filesystem::path& file);
    /// Of a surface in `SDL_PIXELFORMAT_ARGB8888`; it has one level.
    static Raster of(const SDL_Surface& surface);

    std::vector<Patch> patches;
    Rect kept;  ///< the part of the picture that the levels hold; the rest is transparent
    /// At full size, and then each half as large as the one before. None if all is transparent.
    std::vector<Bitmap> levels;
};

}  // namespace mirrowen::sdl
