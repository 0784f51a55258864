#pragma once

#include "platform/Platform.h"
#include "platform/sdl/EventTranslator.h"
#include "platform/sdl/Mixer.h"
#include "platform/sdl/Window.h"

namespace mirrowen::sdl {

/// The backend that people play on: a window, the sound card, real input and real time.
class App final : public Host {
public:
    /// Throws `StartError`.
    App(const std::string& title, Size windowSize, SystemInfo system);

    Backend backend(std::uint64_t seed);

    /// Until the window is closed, the process is told to end, or the game exits.
    void run(Platform& platform);
    /// One frame, at once: input, a step of the clock, and the picture.
    void runFrame(Platform& platform, Ms step);

    void report(Happening what, const std::string& text) override;
    bool openUrl(const std::string& url) override;
    void exit() override { isOver_ = true; }

private:
    void applySettings();

    SystemInfo system_;
    Window window_;
    Mixer mixer_{Mixer::Output::soundCard};
    EventTranslator events_;
    bool isPaused_ = false;
    bool isOver_ = false;
};

}  // namespace mirrowen::sdl
