#pragma once

#include <vector>

#include "platform/display/Node.h"

namespace mirrowen {

struct BitmapFont;

/// One line of text.
class Label : public Node {
public:
    using Node::Node;

    const std::string& text() const { return text_; }
    void setText(std::string text);
    /// At its own size if that fits, and scaled down if not.
    void fitWidth(double room);

    Rect extent() const override { return Rect::around({}, size_); }

protected:
    /// Sets the new text, and says how large it is.
    virtual Size layOut() = 0;

private:
    std::string text_;
    Size size_;
};

/// Text in the system font, in its fill colour.
class Text final : public Label {
public:
    static constexpr double defaultSize = 24;

    /// There are two faces: a `font` whose name has "Bold" in it gets the bold one.
    Text(Platform& platform, std::string text, double size = defaultSize, const std::string& font = "");

private:
    Size layOut() override;
    void paintContent(const Brush& brush, DrawList& list) const override;

    TextRun run_;
};

/// Text in a bitmap font.
class BitmapText final : public Label {
public:
    BitmapText(Platform& platform, std::string text, const std::string& font, double size);

private:
    Size layOut() override;
    void paintContent(const Brush& brush, DrawList& list) const override;

    const BitmapFont& font_;
    double pointsPerPixel_;
    std::vector<PictureQuad> letters_;  // from the line's top left corner, in the font's pixels
};

}  // namespace mirrowen
