/*
 * Sorts SDL's events into touches and keys for the platform's `Input`, and hands those it does not
 * know to the controllers. Mouse and fingers both end as a phase and a point within the stage's
 * bounds. A finger keeps one number from its start to its end, held in a map under SDL's pair of
 * ids.
 */
#include "platform/sdl/EventTranslator.h"

#include "platform/Platform.h"

namespace mirrowen::sdl {
namespace {

/// SDL's name in camel case: "a", "space", "leftShift".
std::string nameOf(SDL_Keycode key) {
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_SELECT) return "enter";
    if (key == SDLK_AC_BACK) return "back";
    std::string name = SDL_GetKeyName(key);
    std::erase(name, ' ');
    if (name.empty()) return "unknown";
    name.front() = static_cast<char>(SDL_tolower(name.front()));
    return name;
}

}  // namespace

EventTranslator::EventTranslator() {
    // SDL would make a mouse of the first finger, and that touch would come twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front then counts as a click too, instead of being
    // swallowed.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

void EventTranslator::handle(const SDL_Event& event, Platform& platform, Size window) {
    Input& input = platform.input;
    const auto mouse = [&](TouchPhase phase, int x, int y) {
        // SDL gives fingers as fractions of the window but the mouse in window units, so the mouse
        // is divided down to match: 400 in a window 800 wide becomes 0.5.
        input.touch(phase, platform.stageBounds().at(x / window.width, y / window.height));
    };
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) break;
        mouse(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::began : TouchPhase::ended, event.button.x,
              event.button.y);
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.state & SDL_BUTTON_LMASK) mouse(TouchPhase::moved, event.motion.x, event.motion.y);
        break;
    case SDL_FINGERDOWN: finger(TouchPhase::began, event.tfinger, platform); break;
    case SDL_FINGERMOTION: finger(TouchPhase::moved, event.tfinger, platform); break;
    case SDL_FINGERUP: finger(TouchPhase::ended, event.tfinger, platform); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // A held key thus gives one `down`, however long it is held.
        if (event.key.repeat) break;
        input.key({event.type == SDL_KEYDOWN ? KeyPhase::down : KeyPhase::up, nameOf(event.key.keysym.sym)});
        break;
    case SDL_WINDOWEVENT:
        // The release may go to another window, which would leave a touch held here.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.cancelTouches();
        break;
    default: controllers_.handle(event, input);
    }
}

void EventTranslator::finger(TouchPhase phase, const SDL_TouchFingerEvent& event, Platform& platform) {
    const std::pair id{event.touchId, event.fingerId};
    // Counting up first makes the first finger 1, which leaves 0 to the mouse.
    if (phase == TouchPhase::began) fingers_.try_emplace(id, ++lastFinger_);
    const auto found = fingers_.find(id);
    // A move or an end without a known start is dropped.
    if (found == fingers_.end()) return;
    platform.input.touch(phase, platform.stageBounds().at(event.x, event.y), found->second);
    if (phase == TouchPhase::ended) fingers_.erase(found);
}

}  // namespace mirrowen::sdl
