#include "platform/sdl/Painter.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

namespace mirrowen::sdl {
namespace {

// In screen pixels. Below these, the extra triangles cost more than the pixels that they save.
constexpr double worthCutting = 200 * 200;
constexpr double worthCovering = 96 * 96;

/// In bytes of textures dropped at once, as at a cut to the menu.
constexpr std::size_t worthFlushing = std::size_t{12} << 20;

/// A thinner rectangle is a line, whose weight would change as it moved if it were snapped to pixels.
constexpr double thinnestSnapped = 8;
/// Larger text is drawn enlarged, which keeps its texture within what every driver takes.
constexpr double largestEm = 256;

/// Its parameters are the direction, the reach and sigma.
constexpr const char* blurShader = R"(
vec4 shaded(vec2 uv) {
    vec4 sum = vec4(0.0);
    float weights = 0.0;
    for (int i = -16; i <= 16; ++i) {
        float away = float(i);
        float weight = step(abs(away), parameters.z) * exp(-0.5 * (away / parameters.w) * (away / parameters.w));
        sum += weight * texture2D(picture, uv + away * parameters.xy * texelSize);
        weights += weight;
    }
    return sum / weights;
})";

double areaOf(const Rect& rect) {
    return rect.width() * rect.height();
}

bool isUpright(const Transform& map) {
    return map.b == 0 && map.c == 0;
}

Point scaleOf(const Transform& map) {
    return {std::hypot(map.a, map.b), std::hypot(map.c, map.d)};
}

double largerScaleOf(const Transform& map) {
    const Point scale = scaleOf(map);
    return std::max(scale.x, scale.y);
}

Transform mapping(const Rect& from, const Rect& to) {
    const double across = to.width() / from.width();
    const double down = to.height() / from.height();
    return {across, 0, 0, down, to.left - from.left * across, to.top - from.top * down};
}

/// Not quite at the half: edges often lie there, and rounding errors would send two neighbours apart.
double snapped(double pixels) {
    return std::floor(pixels + 0.4993);
}

Rect snapped(const Rect& rect) {
    return {snapped(rect.left), snapped(rect.top), snapped(rect.right), snapped(rect.bottom)};
}

/// A sheet's frame without the rim in which filtering would reach into the frames next to it.
Rect clearOfNeighbours(Rect frame, Size sheet, int step) {
    const double rim = 1.5 * step - 1;
    if (frame.left > 0) frame.left += rim;
    if (frame.top > 0) frame.top += rim;
    if (frame.right < sheet.width) frame.right -= rim;
    if (frame.bottom < sheet.height) frame.bottom -= rim;
    return frame;
}

}  // namespace

void Painter::paint(const DrawList& list, Size stage, Size screen) {
    textures_.setPixelsPerPoint(std::max(screen.width / stage.width, screen.height / stage.height));
    gather(list, stage, screen);
    if (!open_.empty()) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    batch_.draw(screen);

    for (const PicturePtr& picture : upcoming_) textures_.request(*picture);
    upcoming_.clear();
    textures_.endFrame();
    std::erase_if(captures_, [](const auto& capture) { return capture.first.expired(); });
}

/// Fills the batch.
void Painter::gather(const DrawList& list, Size stage, Size screen) {
    // All at once, so that they are decoded side by side and none is dropped to make room for another.
    for (const DrawItem& item : list) {
        if (const auto* quad = std::get_if<PictureQuad>(&item.shape)) textures_.request(*quad->picture);
        if (item.brush.mask) textures_.request(*item.brush.mask->picture);
        if (const auto* captured = std::get_if<CapturedPtr>(&item.shape)) develop(*captured);
    }
    const std::size_t before = textures_.bytes();
    textures_.makeRoom();
    if (before - textures_.bytes() > worthFlushing) {
        // A driver holds on to deleted textures until it begins more work, and new ones are coming in now.
        glClear(GL_COLOR_BUFFER_BIT);
        glFinish();
    }

    const Transform toScreen = Transform::scaling(screen.width / stage.width, screen.height / stage.height);
    open_.assign(1, {0, 0, screen.width, screen.height});
    for (auto item = list.rbegin(); item != list.rend(); ++item) {
        if (const auto pen = penFor(item->brush, toScreen)) {
            std::visit([&](const auto& shape) { add(*pen, shape); }, item->shape);
        }
    }
}

/// Draws a capture on a canvas of its own, the first time that it is shown.
void Painter::develop(const CapturedPtr& captured) {
    if (captures_.contains(captured)) return;
    const Size size = captured->size;
    auto canvas = std::make_unique<Canvas>(size, [&] {
        gather(captured->list, size, size);
        batch_.draw(size);
    });
    if (captured->blur.size > 0) canvas = blurred(*blurred(*canvas, *captured, {1, 0}), *captured, {0, 1});
    captures_[captured] = std::move(canvas);
}

std::unique_ptr<Canvas> Painter::blurred(const Canvas& sharp, const Captured& captured, Point direction) {
    const Size size = captured.size;
    const Filter blur{
        .fragment = blurShader,
        .parameters = {direction.x, direction.y, captured.blur.size / 2.0, captured.blur.sigma}};
    return std::make_unique<Canvas>(size, [&] {
        batch_.addBehind(
            {.texture = sharp.texture(), .filtering = {{&blur, {1 / size.width, 1 / size.height}}}},
            {0, 0, size.width, size.height}, {}, sharp.toUv());
        batch_.draw(size);
    });
}

/// Nothing if the brush can leave no mark.
std::optional<Painter::Pen> Painter::penFor(const Brush& brush, const Transform& stageToScreen) {
    Pen pen{stageToScreen * brush.toStage,
            snapped(stageToScreen.apply(brush.clip)),
            {.tint = brush.color},
            scaleOf(stageToScreen)};
    const Transform& map = pen.toScreen;
    if (!std::isnormal(map.a * map.d - map.b * map.c) || !isOpen(pen.clip)) return std::nullopt;
    if (!brush.mask) return pen;

    const Picture& picture = *brush.mask->picture;
    const Texture& mask = textures_.get(picture);
    if (mask.isBlank()) return std::nullopt;
    const Transform maskToScreen =
        stageToScreen * brush.mask->toStage *
        mapping({0, 0, picture.pixels.width, picture.pixels.height}, Rect::around({}, picture.size()));
    const Texture::Level& level = mask.levelFor(largerScaleOf(maskToScreen));
    pen.material.mask = {level.name, level.toUv * maskToScreen.inverse()};
    pen.clip = pen.clip.intersected(snapped(maskToScreen.apply(mask.content())));
    return pen;
}

void Painter::add(Pen pen, const PictureQuad& quad) {
    if (areaOf(quad.source) <= 0 || !isOpen(pen.toScreen.apply(quad.place).intersected(pen.clip))) return;
    if (pen.material.tint.alpha < postponeBelowAlpha && !textures_.isQuick(*quad.picture)) return;
    const Texture& texture = textures_.get(*quad.picture);
    if (texture.isBlank()) return;
    pen.toScreen = pen.toScreen * mapping(quad.source, quad.place);
    const Texture::Level& level = texture.levelFor(largerScaleOf(pen.toScreen));
    addTexture(pen, texture, level, clearOfNeighbours(quad.source, quad.picture->pixels, level.step));
}

void Painter::add(Pen pen, const RoundedBox& box) {
    const Rect pixels = pen.toScreen.apply(box.place);
    if (box.radius <= 0 && box.strokeWidth <= 0 && isUpright(pen.toScreen) &&
        std::min(pixels.width(), pixels.height()) >= thinnestSnapped) {
        addQuad(pen, box.place, {}, true);
        return;
    }
    const Point half{box.place.width() / 2, box.place.height() / 2};
    if (half.x < 0 || half.y < 0) return;
    const Point scale = scaleOf(pen.toScreen);
    pen.material.outline = {half, std::clamp(box.radius, 0.0, std::min(half.x, half.y)), box.strokeWidth,
                            scale};
    pen.toScreen = pen.toScreen * Transform::translation(box.place.centre());
    // A pixel more on every side, for the soft edge.
    addQuad(pen,
            Rect::around(
                {}, {2 * half.x + box.strokeWidth + 2 / scale.x, 2 * half.y + box.strokeWidth + 2 / scale.y}),
            {});
}

// The letters are made at the size that they have on screen and laid on whole pixels, to be crisp.
void Painter::add(Pen pen, const TextRun& run) {
    if (run.size <= 0) return;
    const Point scale = scaleOf(pen.toScreen);
    const Size em{std::min(run.size * scale.x, largestEm), std::min(run.size * scale.y, largestEm)};
    const std::string key = std::to_string(std::lround(em.width * 8)) + (run.bold ? 'B' : 'R') +
                            std::to_string(std::lround(em.height * 8)) + ' ' + run.text;
    const Texture& texture = textures_.get(key, [&] { return fonts_.rasterise(run, em); });
    if (texture.isBlank()) return;

    pen.toScreen = pen.toScreen * Transform::scaling(run.size / em.width, run.size / em.height);
    pen.toScreen.tx = snapped(pen.toScreen.tx);
    pen.toScreen.ty = snapped(pen.toScreen.ty);
    addTexture(pen, texture, texture.levelFor(1), texture.content());
}

// Drawn whole, since its filter may move it.
void Painter::add(Pen pen, const CapturedPtr& captured) {
    const Canvas& canvas = *captures_.at(captured);
    const Size size = captured->size;
    pen.material.texture = canvas.texture();
    pen.material.scissor = pen.clip;
    if (const auto& filter = captured->filter) {
        pen.material.filtering = {{&*filter, {1 / size.width, 1 / size.height}, pen.pixelsPerPoint}};
    }
    batch_.addBehind(pen.material, {0, 0, size.width, size.height},
                     pen.toScreen * Transform::translation({-size.width / 2, -size.height / 2}),
                     canvas.toUv());
}

/// The pen maps the picture's pixels, of which `source` is drawn.
void Painter::addTexture(Pen pen, const Texture& texture, const Texture::Level& level, const Rect& source) {
    pen.material.texture = level.name;
    const Rect shown = source.intersected(texture.content());
    // Patches are measured on the full-size level, and turned ones would leave cracks between them.
    if (level.step > 1 || !isUpright(pen.toScreen) || areaOf(pen.toScreen.apply(shown)) < worthCutting) {
        addQuad(pen, shown, level.toUv);
        return;
    }
    for (const bool opaque : {false, true}) {  // one kind after the other makes two calls in all
        for (const Patch& patch : texture.patches()) {
            if (patch.isOpaque == opaque) addQuad(pen, patch.area.intersected(shown), level.toUv, opaque);
        }
    }
}

void Painter::addQuad(const Pen& pen, const Rect& area, const Transform& toUv, bool isOpaque) {
    if (areaOf(area) <= 0) return;
    Material material = pen.material;
    const Rect bounds = pen.toScreen.apply(area);
    if (!isUpright(pen.toScreen)) {
        if (!isOpen(bounds.intersected(pen.clip))) return;
        material.scissor = pen.clip;
        batch_.addBehind(material, area, pen.toScreen, toUv);
        return;
    }

    material.isOpaque = isOpaque && pen.isSolid();
    const Rect pixels = snapped(bounds).intersected(pen.clip);
    const Transform screenToUv = toUv * pen.toScreen.inverse();
    for (const Rect& open : open_) {
        const Rect piece = pixels.intersected(open);
        if (areaOf(piece) > 0) batch_.addBehind(material, piece, {}, screenToUv);
    }
    if (material.isOpaque && (areaOf(pixels) >= worthCovering || areaOf(bounds) >= worthCutting))
        cover(pixels);
}

bool Painter::isOpen(const Rect& pixels) const {
    return std::ranges::any_of(open_, [&](const Rect& open) { return areaOf(open.intersected(pixels)) > 0; });
}

void Painter::cover(const Rect& pixels) {
    for (std::size_t index = open_.size(); index-- > 0;) {
        const Rect open = open_[index];
        const Rect hole = open.intersected(pixels);
        if (areaOf(hole) <= 0) continue;
        open_.erase(open_.begin() + static_cast<std::ptrdiff_t>(index));
        for (const Rect& rest : {Rect{open.left, open.top, open.right, hole.top},
                                 Rect{open.left, hole.bottom, open.right, open.bottom},
                                 Rect{open.left, hole.top, hole.left, hole.bottom},
                                 Rect{hole.right, hole.top, open.right, hole.bottom}}) {
            if (areaOf(rest) > 0) open_.push_back(rest);
        }
    }
}

}  // namespace mirrowen::sdl
