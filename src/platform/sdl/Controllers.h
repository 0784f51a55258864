#pragma once

#include <map>

#include "platform/input/Input.h"
#include "platform/sdl/Sdl.h"

namespace mirrowen::sdl {

/// Game controllers and plain joysticks, as they come and go.
///
/// Every pad that SDL knows has the display name "Gamepad" and the same names for its buttons, so that one
/// preset fits them all. The left stick and the d-pad both drive the axes "x" and "y".
class Controllers {
public:
    /// Opens those that are plugged in already.
    Controllers();

    std::vector<InputDevice> devices() const;
    /// Passes over events that are not a controller's.
    void handle(const SDL_Event& event, Input& input);

private:
    struct Controller {
        InputDevice device;
        Owned<SDL_GameController, SDL_GameControllerClose> pad;  // one or the other
        Owned<SDL_Joystick, SDL_JoystickClose> joystick;
        Point stick;
        Uint8 hat = SDL_HAT_CENTERED;
        Point reported;
    };

    void open(int index);
    std::string freeDescriptor(const std::string& kind) const;
    Controller* find(SDL_JoystickID id, bool isPad);

    static void padButton(Controller& from, const SDL_ControllerButtonEvent& event, Input& input);
    static void axis(Controller& from, int index, Sint16 position, Input& input);
    static void reportDirection(Controller& from, Input& input);

    Service service_{SDL_INIT_GAMECONTROLLER};
    std::map<SDL_JoystickID, Controller> controllers_;
};

}  // namespace mirrowen::sdl
