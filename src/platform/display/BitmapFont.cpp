/*
 * Turns the text of a .fnt file into glyphs, kerning and measures. parse() cuts the text into
 * lines, picks a branch by each line's tag and looks the values up by key. Of the page it keeps
 * only the file name; loading the picture is left to the caller.
 */
#include "platform/display/BitmapFont.h"

#include <algorithm>
#include <charconv>

namespace mirrowen {
namespace {

/// One line of the file: a tag, then pairs such as ` x=12`.
struct FontLine {
    std::string_view text;

    // Compares the whole first word, so a "chars" line is not taken for a "char" line.
    bool is(std::string_view tag) const { return text.substr(0, text.find(' ')) == tag; }

    std::string_view value(const std::string& key) const {
        // The space and the equals sign keep "x" from matching inside "xoffset". The + 2 below
        // skips both, so " x=12 y=3" gives "12".
        const std::size_t found = text.find(' ' + key + '=');
        if (found == std::string_view::npos) return {};
        const std::string_view rest = text.substr(found + key.size() + 2);
        return rest.substr(0, rest.find(' '));
    }

    template <class Number = double>
    Number number(const std::string& key) const {
        const std::string_view digits = value(key);
        // Stays 0 when the key is missing or its value does not start with a number.
        Number result = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), result);
        return result;
    }
};

BitmapFont::Glyph glyphOf(const FontLine& line) {
    const double x = line.number("x");
    const double y = line.number("y");
    return {{x, y, x + line.number("width"), y + line.number("height")},
            {line.number("xoffset"), line.number("yoffset")},
            line.number("xadvance")};
}

}  // namespace

BitmapFont BitmapFont::parse(std::string_view description) {
    BitmapFont font;
    while (!description.empty()) {
        const FontLine line{description.substr(0, description.find('\n'))};
        // The + 1 drops the newline. The last line may have none, and removing more than is left
        // would be undefined.
        description.remove_prefix(std::min(line.text.size() + 1, description.size()));
        if (line.is("char")) {
            font.glyphs[line.number<int>("id")] = glyphOf(line);
        } else if (line.is("kerning")) {
            font.kerning[{line.number<int>("first"), line.number<int>("second")}] = line.number("amount");
        } else if (line.is("info")) {
            font.size = std::max(1.0, line.number("size"));
        } else if (line.is("common")) {
            font.lineHeight = line.number("lineHeight");
        } else if (line.is("page")) {
            font.pageFile = line.value("file");
            std::erase(font.pageFile, '"');
        }
    }
    return font;
}

double BitmapFont::kerningOf(char first, char second) const {
    const auto found = kerning.find({first, second});
    return found == kerning.end() ? 0 : found->second;
}

}  // namespace mirrowen
