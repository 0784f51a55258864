/*
 * Opens a window with an OpenGL ES 2 context on it, setting SDL's GL attributes beforehand because
 * SDL reads them when it creates the window and the context.
 */
#include "platform/sdl/GlWindow.h"

#include "platform/system/SystemInfo.h"

namespace mirrowen::sdl {

void chooseGles() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

GlWindow::GlWindow(const char* title, Size size, Uint32 flags) {
    chooseGles();
    window_.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   static_cast<int>(size.width), static_cast<int>(size.height),
                                   flags | SDL_WINDOW_OPENGL));
    if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
    // Without a window no context is tried, so this one check covers both failures.
    if (!context_) throw StartError(std::string("cannot draw with OpenGL ES 2: ") + SDL_GetError());
}

// On a dense screen this can be larger than the size the window was asked for, which is in window
// units.
Size GlWindow::pixels() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_.get(), &width, &height);
    return {1.0 * width, 1.0 * height};
}

}  // namespace mirrowen::sdl
