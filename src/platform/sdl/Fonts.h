#pragma once

#include <SDL_ttf.h>

#include <array>

#include "platform/display/Renderer.h"
#include "platform/sdl/Raster.h"
#include "platform/sdl/Sdl.h"
#include "platform/system/Host.h"

namespace mirrowen::sdl {

/// The system font's two faces, each opened when it is first needed. A missing one draws nothing.
class Fonts {
public:
    Fonts(std::filesystem::path resources, Host& host) : resources_(std::move(resources)), host_(host) {}

    Size measure(const TextRun& run);
    /// `em` is the font's size across and down, in pixels. The run's centre lies at the raster's origin.
    Raster rasterise(const TextRun& run, Size em);

private:
    struct Library {
        Library() { TTF_Init(); }
        Library(const Library&) = delete;
        Library& operator=(const Library&) = delete;
        ~Library() { TTF_Quit(); }
    };
    using Font = Owned<TTF_Font, TTF_CloseFont>;

    TTF_Font* face(bool bold, Size em);

    std::filesystem::path resources_;
    Host& host_;
    std::optional<Library> library_;
    std::array<std::optional<Font>, 2> faces_;
};

}  // namespace mirrowen::sdl
