/*
 * Lays out and paints single lines of text. `setText` stores the text and then calls `layOut`,
 * which rebuilds what `paintContent` will draw and returns the size that `extent` reports. The
 * constructors call `setText` in their own bodies, once their members are ready, because a call
 * from the base constructor could not reach their `layOut`.
 */
#include "platform/display/Text.h"

#include <algorithm>

#include "platform/Platform.h"

namespace mirrowen {

void Label::setText(std::string text) {
    text_ = std::move(text);
    size_ = layOut();
}

void Label::fitWidth(double room) {
    // With a room of 100, a width of 200 gives 0.5, and a width of 50 gives 1.
    setScale(room / std::max(room, width()));
}

Text::Text(Platform& platform, std::string text, double size, const std::string& font)
    : Label(platform), run_{.size = size, .bold = font.find("Bold") != std::string::npos} {
    setText(std::move(text));
}

Size Text::layOut() {
    run_.text = text();
    return platform().renderer.measure(run_);
}

void Text::paintContent(const Brush& brush, DrawList& list) const {
    if (!run_.text.empty()) list.push_back({brush.tinted(fillColor()), run_});
}

// A size of 16 from a font of size 32 makes 0.5 points per pixel, so a line of 300 pixels is 150
// points wide.
BitmapText::BitmapText(Platform& platform, std::string text, const std::string& font, double size)
    : Label(platform), font_(platform.assets.font(font)), pointsPerPixel_(size / font_.size) {
    if (font_.page && font_.page->isLoaded()) platform.renderer.prepare(font_.page);
    setText(std::move(text));
}

Size BitmapText::layOut() {
    letters_.clear();
    double pen = 0;
    char previous = 0;
    for (const char letter : text()) {
        const auto found = font_.glyphs.find(letter);
        if (found == font_.glyphs.end()) continue;
        const BitmapFont::Glyph& glyph = found->second;
        // A character without a glyph was skipped before this, so kerning applies between its
        // neighbours. The first letter is paired with 0.
        pen += font_.kerningOf(std::exchange(previous, letter), letter);
        const Point corner{pen + glyph.offset.x, glyph.offset.y};
        // A glyph without width draws nothing but still advances the pen.
        if (glyph.source.width() > 0 && font_.page->isLoaded()) {
            letters_.push_back(
                {font_.page,
                 glyph.source,
                 {corner.x, corner.y, corner.x + glyph.source.width(), corner.y + glyph.source.height()}});
        }
        pen += glyph.advance;
    }
    return {pen * pointsPerPixel_, font_.lineHeight * pointsPerPixel_};
}

void BitmapText::paintContent(const Brush& brush, DrawList& list) const {
    Brush ink = brush.tinted(fillColor());
    // Letters are scaled from font pixels to points first, then shifted from the line's centre to
    // its top left corner.
    ink.toStage = ink.toStage * Transform::translation(extent().at(0, 0)) *
                  Transform::scaling(pointsPerPixel_, pointsPerPixel_);
    for (const PictureQuad& letter : letters_) list.push_back({ink, letter});
}

}  // namespace mirrowen
