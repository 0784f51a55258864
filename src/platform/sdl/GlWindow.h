#pragma once

#include "platform/base/Geometry.h"
#include "platform/sdl/Sdl.h"

namespace mirrowen::sdl {

/// An SDL window with an OpenGL ES 2 context. SDL's video must be running.
class GlWindow {
public:
    /// `flags` are SDL's for a window. Throws `StartError`.
    GlWindow(const char* title, Size size, Uint32 flags);

    SDL_Window* get() const { return window_.get(); }
    Size pixels() const;
    void makeCurrent() { SDL_GL_MakeCurrent(window_.get(), context_.get()); }

private:
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    Owned<void, SDL_GL_DeleteContext> context_;
};

/// Makes the windows to come, and the GL library that is loaded for them, OpenGL ES 2.
void chooseGles();

}  // namespace mirrowen::sdl
