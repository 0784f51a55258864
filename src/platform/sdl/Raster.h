#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/sdl/Sdl.h"

namespace mirrowen::sdl {

/// Premultiplied 0xAARRGGBB pixels, row by row.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::span<std::uint32_t> pixels;
    Surface storage;  ///< of the pixels, whatever shape it has itself
};

inline std::uint32_t redForBlue(std::uint32_t pixel) {
    return (pixel & 0xff00ff00) | (pixel >> 16 & 255) | (pixel & 255) << 16;
}

/// A part of a picture in which there is something to see.
struct Patch {
    Rect area;  ///< in pixels
    bool isOpaque = false;
};

/// A picture made ready for drawing. No GL is needed for that, so any thread can do it.
struct Raster {
    /// Nothing if the file is missing or corrupt.
    static std::optional<Raster> decode(const std::filesystem::path& file, int levels = 1);
    /// Of a surface with 32 bits to the pixel, alpha in the top eight; it has one level.
    static Raster of(Surface surface);

    std::vector<Patch> patches;
    Rect kept;  ///< the part of the picture that the levels hold; the rest is transparent
    /// At full size, and then each half as large as the one before. None if all is transparent.
    std::vector<Bitmap> levels;
};

}  // namespace mirrowen::sdl
