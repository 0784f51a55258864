#pragma once

#include "platform/display/Renderer.h"
#include "platform/sdl/Batch.h"
#include "platform/sdl/Canvas.h"
#include "platform/sdl/Fonts.h"
#include "platform/sdl/TextureCache.h"

namespace mirrowen::sdl {

/// Draws lists with OpenGL ES 2, for a window or without one. It needs a current context all its life.
///
/// Filling pixels is what a weak device is slow at, so the painter fills as few as it can. It goes through
/// the list from the front, keeping track of the part of the screen that nothing opaque covers yet, and
/// cuts each upright picture down to its patches within that part. The cuts fall between whole pixels:
/// pieces, and pictures that lie side by side, then meet without a gap or an overlap.
class Painter {
public:
    Painter(Fonts& fonts, Host& host) : fonts_(fonts), textures_(host) {}

    /// Decoding starts after the next frame, whose own pictures must not wait for this one.
    void prepare(const PicturePtr& picture) { upcoming_.push_back(picture); }
    void paint(const DrawList& list, Size stage, Size screen);
    std::size_t textureBytes() const { return textures_.bytes(); }

    /// A picture fainter than this is left out of a frame that it would hold up. Things fade in, so that
    /// spreads the loading of a scene over its first frames, unseen.
    double postponeBelowAlpha = 0;

private:
    /// An item's brush in terms of the screen.
    struct Pen {
        Transform toScreen;
        Rect clip;
        Material material;
        Point pixelsPerPoint;

        bool isSolid() const { return material.tint.alpha >= 1 && !material.mask; }
    };

    void gather(const DrawList& list, Size stage, Size screen);
    void develop(const CapturedPtr& captured);
    std::unique_ptr<Canvas> blurred(const Canvas& sharp, const Captured& captured, Point direction);

    std::optional<Pen> penFor(const Brush& brush, const Transform& stageToScreen);
    void add(Pen pen, const PictureQuad& quad);
    void add(Pen pen, const RoundedBox& box);
    void add(Pen pen, const TextRun& run);
    void add(Pen pen, const CapturedPtr& captured);
    void addTexture(Pen pen, const Texture& texture, const Texture::Level& level, const Rect& source);
    void addQuad(const Pen& pen, const Rect& area, const Transform& toUv, bool isOpaque = false);
    bool isOpen(const Rect& pixels) const;
    void cover(const Rect& pixels);

    Fonts& fonts_;
    TextureCache textures_;
    Batch batch_;
    std::vector<PicturePtr> upcoming_;
    std::map<std::weak_ptr<const Captured>, std::unique_ptr<Canvas>, std::owner_less<>> captures_;
    std::vector<Rect> open_;  // the uncovered part of the screen; these never overlap
};

}  // namespace mirrowen::sdl
