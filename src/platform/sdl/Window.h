#pragma once

#include "platform/sdl/GlWindow.h"
#include "platform/sdl/Painter.h"
#include "platform/system/SystemInfo.h"

namespace mirrowen::sdl {

/// The game's window, which fills the screen on a device.
class Window final : public Renderer {
public:
    /// Throws `StartError` if there is no screen.
    Window(const std::string& title, Size size, const SystemInfo& system, Host& host);

    /// In the mouse's units, which on a dense screen are not pixels.
    Size size() const;
    bool isMinimised() const;

    Size screenPixels() const override { return window_.pixels(); }
    void prepare(const PicturePtr& picture) override { painter_.prepare(picture); }
    bool canDecode(const Picture& picture) const override { return Raster::decode(picture.file).has_value(); }
    Size measure(const TextRun& run) override { return fonts_.measure(run); }
    void render(const DrawList& list, Size stage) override;
    std::size_t textureBytes() const override { return painter_.textureBytes(); }

private:
    Service video_;
    GlWindow window_;
    Fonts fonts_;
    Painter painter_;
};

}  // namespace mirrowen::sdl
