#pragma once

#include <map>
#include <string_view>

#include "platform/display/Picture.h"

namespace mirrowen {

/// Ready-drawn letters on one picture. All measures are that picture's pixels.
struct BitmapFont {
    struct Glyph {
        Rect source;
        Point offset;
        double advance = 0;
    };

    /// Reads the lines of a .fnt file, passing over what it does not know.
    static BitmapFont parse(std::string_view description);

    double kerningOf(char first, char second) const;

    double size = 1;
    double lineHeight = 0;
    std::string pageFile;
    PicturePtr page;
    std::map<int, Glyph> glyphs;
    std::map<std::pair<int, int>, double> kerning;
};

}  // namespace mirrowen
