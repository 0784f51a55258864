#pragma once

#include <memory>

#include "platform/base/Time.h"
#include "platform/display/Renderer.h"
#include "platform/system/Host.h"

namespace mirrowen::sdl {

/// The real renderer without a window. It starts GL and decodes pictures only once it has to draw.
class OffscreenRenderer : public Renderer {
public:
    static std::unique_ptr<OffscreenRenderer> create(Size pixels, const std::filesystem::path& resources,
                                                     Host& host);

    /// Of the last frame drawn, from the top left corner.
    virtual Color pixelAt(int x, int y) = 0;
    [[nodiscard]] virtual bool savePng(const std::filesystem::path& file) = 0;
};

/// How long a sound lasts when decoded as the game does it; nothing if it is missing or corrupt.
std::optional<Ms> measureSound(const std::filesystem::path& file);

}  // namespace mirrowen::sdl
