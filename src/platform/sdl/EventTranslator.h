#pragma once

#include "platform/sdl/Controllers.h"

namespace mirrowen::sdl {

/// Turns SDL's events into touches, keys and axes. The mouse is finger 0.
class EventTranslator {
public:
    EventTranslator();

    std::vector<InputDevice> devices() const { return controllers_.devices(); }
    /// `window` is the size of the window that the mouse moves in.
    void handle(const SDL_Event& event, Platform& platform, Size window);

private:
    void finger(TouchPhase phase, const SDL_TouchFingerEvent& event, Platform& platform);

    Controllers controllers_;
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers_;
    int lastFinger_ = 0;
};

}  // namespace mirrowen::sdl
