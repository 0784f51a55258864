/*
 * Moves a raster's levels into GL textures, one for each, and picks the one that suits a given
 * scale. Each level carries a transform from full-size picture pixels to its own texture
 * coordinates, so callers can measure in the same units whichever level they draw. Creating and
 * destroying a texture both call GL, so they need the context current.
 */
#include "platform/sdl/Texture.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <cstring>

namespace mirrowen::sdl {
namespace {

/// Shown smaller than this, filtering skips too many pixels, and outlines shimmer.
constexpr double smallestScale = 0.4;

/// Software GL draws much faster from textures in the screen's own byte order.
bool takesBgra() {
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions && std::strstr(extensions, "GL_EXT_texture_format_BGRA8888");
}

GLuint upload(Bitmap bitmap) {
    const GLint format = takesBgra() ? GL_BGRA_EXT : GL_RGBA;
    if (format == GL_RGBA) {
        for (auto& pixel : bitmap.pixels) pixel = redForBlue(pixel);
    }
    const GLuint name = bindNewTexture();
    // ES 2 wants the same format on both sides. GL copies the pixels during the call, so the
    // bitmap may be freed on return.
    glTexImage2D(GL_TEXTURE_2D, 0, format, bitmap.width, bitmap.height, 0, format, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
    return name;
}

}  // namespace

unsigned bindNewTexture() {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // The default filter expects mipmaps, and without them the texture would be incomplete. ES 2
    // also requires clamping for sizes that are not powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return name;
}

Texture::Texture(Raster raster) : patches_(std::move(raster.patches)), content_(raster.kept) {
    int step = 1;
    for (Bitmap& bitmap : raster.levels) {
        // Dividing by step times width allows for halving that rounded up: content 101 wide has a
        // second level of 51, which spans 102 pixels.
        const Transform toUv = Transform::scaling(1.0 / step / bitmap.width, 1.0 / step / bitmap.height) *
                               Transform::translation({-content_.left, -content_.top});
        bytes_ += bitmap.pixels.size() * sizeof(std::uint32_t);
        levels_.push_back({upload(std::move(bitmap)), step, toUv});
        step *= 2;
    }
}

Texture::~Texture() {
    for (const Level& level : levels_) glDeleteTextures(1, &level.name);
}

// Must not be called on a blank texture. At a scale of 0.15, steps 1 and 2 give 0.15 and 0.3, so
// step 4 is taken at 0.6, or the smallest level if there are fewer.
const Texture::Level& Texture::levelFor(double scale) const {
    for (const Level& level : levels_) {
        if (scale * level.step >= smallestScale) return level;
    }
    return levels_.back();
}

}  // namespace mirrowen::sdl
