#include "platform/sdl/Fonts.h"

#include <algorithm>
#include <cmath>

namespace mirrowen::sdl {
namespace {

// In ems. The typeface's own line leaves room for stacked accents, and would set the letters too low.
constexpr double lineHeight = 1.2;
constexpr double baselineBelowCentre = 0.33;

/// Widths are whole pixels, so they are taken at a size where that does not matter.
constexpr double measuringEm = 256;

Rect shifted(const Rect& rect, Point by) {
    return {rect.left + by.x, rect.top + by.y, rect.right + by.x, rect.bottom + by.y};
}

}  // namespace

Size Fonts::measure(const TextRun& run) {
    int width = 0;
    if (TTF_Font* font = face(run.bold, {measuringEm, measuringEm})) {
        TTF_SizeUTF8(font, run.text.c_str(), &width, nullptr);
    }
    return {width * run.size / measuringEm, lineHeight * run.size};
}

Raster Fonts::rasterise(const TextRun& run, Size em) {
    TTF_Font* font = face(run.bold, em);
    Surface surface(font ? TTF_RenderUTF8_Blended(font, run.text.c_str(), {255, 255, 255, 255}) : nullptr);
    if (!surface) return {};

    const Point corner{-std::round(surface->w / 2.0),
                       std::round(baselineBelowCentre * em.height) - TTF_FontAscent(font)};
    Raster raster = Raster::of(std::move(surface));
    raster.kept = shifted(raster.kept, corner);
    for (Patch& patch : raster.patches) patch.area = shifted(patch.area, corner);
    return raster;
}

TTF_Font* Fonts::face(bool bold, Size em) {
    std::optional<Font>& font = faces_.at(bold ? 1 : 0);
    if (!font) {
        if (!library_) library_.emplace();
        const std::string name = bold ? "font/bold.ttf" : "font/regular.ttf";
        if (font.emplace(TTF_OpenFont((resources_ / name).c_str(), 12))) {
            // Hinting would make a text's width jump from one size to the next.
            TTF_SetFontHinting(font->get(), TTF_HINTING_NONE);
        } else {
            host_.report(Happening::missing, name);
            host_.report(Happening::log, "Cannot load " + name);
        }
    }
    if (!*font) return nullptr;
    // Nine points are an eighth of an inch: the two resolutions then set the size in eighths of a pixel.
    const auto dpi = [](double pixels) {
        return static_cast<unsigned>(std::max(8.0, std::round(pixels * 8)));
    };
    return TTF_SetFontSizeDPI(font->get(), 9, dpi(em.width), dpi(em.height)) == 0 ? font->get() : nullptr;
}

}  // namespace mirrowen::sdl
