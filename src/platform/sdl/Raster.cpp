/*
 * Turns an image file or a surface into tightly packed, premultiplied bitmaps and a list of the
 * rectangles worth drawing. The surface is first scanned in square cells, whose runs are merged
 * into patches; the box round these is then packed within the surface's own memory, and each
 * smaller level is averaged from the one before. The scan has to come first, because packing
 * overwrites the pixels that it reads.
 */
#include "platform/sdl/Raster.h"

#include <SDL_image.h>

#include <algorithm>

namespace mirrowen::sdl {
namespace {

/// Patches are made of squares of this many pixels. Smaller ones fit better, but cost more triangles.
constexpr int cell = 32;

enum class Fill { clear, mixed, opaque };

// The pitch is in bytes and may include padding, so rows are stepped by it and not by the width.
const std::uint32_t* rowOf(const SDL_Surface& surface, int y) {
    return static_cast<const std::uint32_t*>(surface.pixels) + std::ptrdiff_t{y} * (surface.pitch / 4);
}

/// Filtering reaches one pixel beyond the cell, so that rim counts too.
Fill fillOf(const SDL_Surface& surface, int left, int top) {
    // Exclusive bounds: for a cell at 32, columns 31 to 64 are read, unless the surface ends
    // sooner.
    const int right = std::min(left + cell + 1, surface.w);
    const int bottom = std::min(top + cell + 1, surface.h);
    std::uint32_t any = 0;
    std::uint32_t all = ~0U;
    for (int y = std::max(top - 1, 0); y < bottom; ++y) {
        const std::uint32_t* row = rowOf(surface, y);
        for (int x = std::max(left - 1, 0); x < right; ++x) {
            any |= row[x];
            all &= row[x];
        }
    }
    // The top byte of the OR is 0 only if every alpha is 0, and that of the AND is 255 only if
    // every alpha is 255. The colour bits below are ignored.
    if (any >> 24 == 0) return Fill::clear;
    return all >> 24 == 255 ? Fill::opaque : Fill::mixed;
}

/// Grows the patch right above, if that is just as wide and of the same kind.
void addPatch(std::vector<Patch>& patches, const Patch& patch) {
    const auto above = std::ranges::find_if(patches, [&](const Patch& other) {
        return other.area.bottom == patch.area.top && other.area.left == patch.area.left &&
               other.area.right == patch.area.right && other.isOpaque == patch.isOpaque;
    });
    if (above == patches.end()) {
        patches.push_back(patch);
    } else {
        above->area.bottom = patch.area.bottom;
    }
}

std::vector<Patch> patchesOf(const SDL_Surface& surface) {
    const Rect whole{0, 0, 1.0 * surface.w, 1.0 * surface.h};
    std::vector<Patch> patches;
    for (int top = 0; top < surface.h; top += cell) {
        Fill run = Fill::clear;
        int start = 0;
        // Runs one cell past the right edge, where the fill counts as clear, so that a run
        // touching the edge is closed too. At a width of 40, the step at 64 ends the run, and the
        // intersection trims it to 40.
        for (int left = 0; left < surface.w + cell; left += cell) {
            const Fill fill = left < surface.w ? fillOf(surface, left, top) : Fill::clear;
            if (fill == run) continue;
            if (run != Fill::clear) {
                const Rect area{1.0 * start, 1.0 * top, 1.0 * left, 1.0 * top + cell};
                addPatch(patches, {area.intersected(whole), run == Fill::opaque});
            }
            run = fill;
            start = left;
        }
    }
    return patches;
}

std::uint32_t premultiplied(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 255) return pixel;
    if (alpha == 0) return 0;
    // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255, which is 100.
    const auto channel = [&](int shift) { return ((pixel >> shift & 255) * alpha + 127) / 255 << shift; };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

// The pixels are the first width × height of the storage, without gaps between rows. A surface
// that could not be created ends here as an exception.
Bitmap bitmapOn(Surface storage, int width, int height) {
    if (!storage) throw std::bad_alloc();
    const std::span pixels(static_cast<std::uint32_t*>(storage->pixels),
                           static_cast<std::size_t>(width) * height);
    return {width, height, pixels, std::move(storage)};
}

/// In place: a copy of the mascot's sheet would be the peak of the whole game's memory.
Bitmap cutOut(Surface surface, const Rect& area) {
    // Stays valid after the move below, since only the ownership passes to the bitmap.
    const SDL_Surface& whole = *surface;
    const bool isSwapped = whole.format->format == SDL_PIXELFORMAT_ABGR8888;
    Bitmap bitmap =
        bitmapOn(std::move(surface), static_cast<int>(area.width()), static_cast<int>(area.height()));
    std::uint32_t* out = bitmap.pixels.data();
    for (int y = 0; y < bitmap.height; ++y) {
        // Writing never overtakes reading, as the area is no wider than a row. With an area 100
        // wide at column 10 of a surface 120 wide, row 1 is written from index 100 and read from
        // 130.
        const std::uint32_t* row = rowOf(whole, static_cast<int>(area.top) + y) + static_cast<int>(area.left);
        for (int x = 0; x < bitmap.width; ++x)
            *out++ = premultiplied(isSwapped ? redForBlue(row[x]) : row[x]);
    }
    return bitmap;
}

std::uint32_t mean(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    constexpr std::uint32_t lanes = 0x00ff00ff;  // two channels at a time, each with room for its sum
    const auto pair = [&](int shift) {
        const std::uint32_t sum =
            (a >> shift & lanes) + (b >> shift & lanes) + (c >> shift & lanes) + (d >> shift & lanes);
        // Four times 255 is 1020, which fits a 16-bit lane. The 2 in each lane rounds, and the
        // mask removes bits shifted in from the lane above: 255, 255, 255 and 0 give 767 >> 2, or
        // 191.
        return ((sum + 0x00020002) >> 2 & lanes) << shift;
    };
    return pair(0) | pair(8);
}

Bitmap halved(const Bitmap& full) {
    // Rounded up, so 5 pixels become 3, the last of which averages the edge pixel with itself.
    const int width = (full.width + 1) / 2;
    const int height = (full.height + 1) / 2;
    Bitmap half =
        bitmapOn(Surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
                 width, height);
    std::uint32_t* out = half.pixels.data();
    for (int y = 0; y < full.height; y += 2) {
        const std::uint32_t* upper = full.pixels.data() + std::ptrdiff_t{y} * full.width;
        const std::uint32_t* lower = y + 1 < full.height ? upper + full.width : upper;
        for (int x = 0; x < full.width; x += 2) {
            const int next = std::min(x + 1, full.width - 1);
            *out++ = mean(upper[x], upper[next], lower[x], lower[next]);
        }
    }
    return half;
}

}  // namespace

std::optional<Raster> Raster::decode(const std::filesystem::path& file, int levels) {
    // Left to itself, the library starts a codec on first use, which two threads could do at once.
    [[maybe_unused]] static const int codecs = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);

    Surface surface(IMG_Load(file.c_str()));
    // Both accepted orders have alpha on top. ABGR is kept as it is, which spares a second
    // surface; `cutOut` swaps its channels.
    if (surface && surface->format->format != SDL_PIXELFORMAT_ABGR8888) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    }
    if (!surface) return std::nullopt;
    Raster raster = of(std::move(surface));

    // Without patches there is no full-size level to halve.
    if (raster.patches.empty()) return raster;
    while (std::ssize(raster.levels) < levels) raster.levels.push_back(halved(raster.levels.back()));
    return raster;
}

Raster Raster::of(Surface surface) {
    Raster raster{patchesOf(*surface)};
    if (raster.patches.empty()) return raster;
    raster.kept = raster.patches.front().area;
    for (const Patch& patch : raster.patches) raster.kept = raster.kept.united(patch.area);
    raster.levels.push_back(cutOut(std::move(surface), raster.kept));
    return raster;
}

}  // namespace mirrowen::sdl
