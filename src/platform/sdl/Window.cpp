#include "platform/sdl/Window.h"

#include <SDL_image.h>

namespace mirrowen::sdl {
namespace {

/// Left to choose, SDL ends up with a driver that shows nothing. SDL_VIDEODRIVER still has the last word.
Service startVideo() {
    // Without this folder, Wayland's library would only print an error of its own.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm" : "x11,kmsdrm");
    return Service(SDL_INIT_VIDEO);
}

GlWindow openWindow(const Service& video, const std::string& title, Size size, const SystemInfo& system) {
    if (!video) throw StartError("there is no screen to open a window on (is DISPLAY set?)");
    const Uint32 kind = system.isSimulator() ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_FULLSCREEN_DESKTOP;
    // A box with no window manager has nobody to enlarge the window, so it is opened at its full size.
    if (SDL_DisplayMode screen; !system.isSimulator() && SDL_GetDesktopDisplayMode(0, &screen) == 0) {
        size = {1.0 * screen.w, 1.0 * screen.h};
    }
    return {title.c_str(), size, kind | SDL_WINDOW_ALLOW_HIGHDPI};
}

}  // namespace

Window::Window(const std::string& title, Size size, const SystemInfo& system, Host& host)
    : video_(startVideo()),
      window_(openWindow(video_, title, size, system)),
      fonts_(system.resources, host),
      painter_(fonts_, host) {
    painter_.postponeBelowAlpha = 0.2;
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();  // or an input method might keep keys to itself
    SDL_SetWindowMinimumSize(window_.get(), 200, 120);
    if (const Surface icon{IMG_Load((system.resources / "image/_Icon.png").c_str())}) {
        SDL_SetWindowIcon(window_.get(), icon.get());
    }
}

Size Window::size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return {1.0 * width, 1.0 * height};
}

bool Window::isMinimised() const {
    return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

void Window::render(const DrawList& list, Size stage) {
    painter_.paint(list, stage, screenPixels());
    SDL_GL_SwapWindow(window_.get());
}

}  // namespace mirrowen::sdl
