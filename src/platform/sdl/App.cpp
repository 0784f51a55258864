#include "platform/sdl/App.h"

#include <malloc.h>

#include <iostream>
#include <thread>

#include "platform/sdl/FramePacer.h"

namespace mirrowen::sdl {
namespace {

Ms realTime() {
    return std::chrono::steady_clock::now().time_since_epoch();
}

}  // namespace

App::App(const std::string& title, Size windowSize, SystemInfo system)
    : system_(std::move(system)), window_(title, windowSize, system_, *this) {
    // Pictures get memory of their own, which goes back to the system with them. By default the threshold
    // rises with the first background freed, and each thread's heap keeps the largest size that it had.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    if (!mixer_.isAudible()) report(Happening::log, "There is no sound card: playing without sound");
}

Backend App::backend(std::uint64_t seed) {
    return {window_, mixer_, *this, system_, seed, events_.devices()};
}

void App::run(Platform& platform) {
    FramePacer pacer(realTime());
    while (!isOver_) {
        const FramePacer::Frame frame = pacer.next(realTime());
        std::this_thread::sleep_for(frame.wait);
        runFrame(platform, frame.step);
    }
}

void App::runFrame(Platform& platform, Ms step) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) exit();  // SIGTERM and Ctrl-C come this way too
        events_.handle(event, platform, window_.size());
    }
    // Out of sight, the game waits for the child, and its sounds with it.
    if (window_.isMinimised() != isPaused_) {
        isPaused_ = !isPaused_;
        mixer_.setPaused(isPaused_);
    }
    if (isPaused_ || isOver_) return;
    platform.step(step);
    platform.draw();
    applySettings();
}

void App::applySettings() {
    // SDL does nothing unless this changes its state.
    settings.maySleep ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
}

void App::report(Happening what, const std::string& text) {
    if (what == Happening::log) std::cout << text << std::endl;
}

bool App::openUrl(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace mirrowen::sdl
