/*
 * Turns SDL's pad and joystick events into key and axis reports on an `Input`. Each open
 * controller is kept under SDL's instance id, which later events carry; when one is added or
 * removed, the `Input` gets a new list of devices. Buttons are passed on at once. The first two
 * axes, the hat and the d-pad are first gathered in the controller's own state, from which a
 * single pair of directions, "x" and "y", is worked out and sent when it changes.
 */
#include "platform/sdl/Controllers.h"

#include <algorithm>
#include <array>
#include <utility>

namespace mirrowen::sdl {
namespace {

// In the order of SDL's enumerations.
constexpr std::array padButtons{"buttonA",      "buttonB",      "buttonX",      "buttonY",
                                "buttonSelect", "buttonMode",   "buttonStart",  "leftStick",
                                "rightStick",   "leftShoulder", "rightShoulder"};
// The first two are there to keep the others at SDL's indices: `axis` deals with 0 and 1 before it
// looks here.
constexpr std::array padAxes{"x", "y", "rightX", "rightY", "leftTrigger", "rightTrigger"};

std::string numberedButton(int index) {
    return "button" + std::to_string(index);
}

KeyPhase phaseOf(Uint8 state) {
    return state == SDL_PRESSED ? KeyPhase::down : KeyPhase::up;
}

// `SDL_HAT_CENTERED` is 0, so `padButton` can use the result as a test for a d-pad button.
Uint8 hatDirectionOf(Uint8 button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return SDL_HAT_UP;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return SDL_HAT_DOWN;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return SDL_HAT_LEFT;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return SDL_HAT_RIGHT;
    default: return SDL_HAT_CENTERED;
    }
}

}  // namespace

Controllers::Controllers() {
    for (int index = 0; index < SDL_NumJoysticks(); ++index) open(index);
}

std::vector<InputDevice> Controllers::devices() const {
    std::vector<InputDevice> all;
    all.reserve(controllers_.size());
    for (const auto& [id, controller] : controllers_) all.push_back(controller.device);
    return all;
}

// SDL tells of a pad twice, as a pad and as a joystick. Before one leaves, it lets go of all that is held.
void Controllers::handle(const SDL_Event& event, Input& input) {
    switch (event.type) {
    case SDL_JOYDEVICEADDED:
        // Here `which` is an index into the devices now plugged in, while in the removal event
        // below it is an instance id, the key of the map.
        open(event.jdevice.which);
        input.devices = devices();
        break;
    case SDL_JOYDEVICEREMOVED:
        controllers_.erase(event.jdevice.which);
        input.devices = devices();
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (Controller* from = find(event.cbutton.which, true)) padButton(*from, event.cbutton, input);
        break;
    case SDL_CONTROLLERAXISMOTION:
        if (Controller* from = find(event.caxis.which, true))
            axis(*from, event.caxis.axis, event.caxis.value, input);
        break;
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
        if (const Controller* from = find(event.jbutton.which, false)) {
            input.key({phaseOf(event.jbutton.state), numberedButton(event.jbutton.button), from->device});
        }
        break;
    case SDL_JOYAXISMOTION:
        if (Controller* from = find(event.jaxis.which, false))
            axis(*from, event.jaxis.axis, event.jaxis.value, input);
        break;
    case SDL_JOYHATMOTION:
        if (Controller* from = find(event.jhat.which, false)) {
            // A hat event carries all the directions held, so it replaces the old value, where a
            // d-pad button changes one bit.
            from->hat = event.jhat.value;
            reportDirection(*from, input);
        }
        break;
    default: break;
    }
}

void Controllers::open(int index) {
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
    // The id is negative if the index is no longer valid. It is known already if the constructor
    // opened the device before its event was read; opening it again would give it a second
    // descriptor.
    if (id < 0 || controllers_.contains(id)) return;

    Controller controller;
    if (SDL_IsGameController(index)) {
        controller.pad.reset(SDL_GameControllerOpen(index));
    } else {
        controller.joystick.reset(SDL_JoystickOpen(index));
    }
    if (!controller.pad && !controller.joystick) return;

    const char* name = SDL_JoystickNameForIndex(index);
    const std::string product = name ? name : "Joystick";
    // The descriptor is chosen before the controller joins the map, so it is compared with those
    // of the others alone.
    controller.device = {.descriptor = freeDescriptor(controller.pad ? "Gamepad" : "Joystick"),
                         .displayName = controller.pad ? "Gamepad" : product,
                         .productName = product,
                         .driver = "SDL"};
    controllers_.emplace(id, std::move(controller));
}

/// The lowest number, so that a controller which is plugged in again is the one that it was.
std::string Controllers::freeDescriptor(const std::string& kind) const {
    const std::vector<InputDevice> taken = devices();
    // With "Gamepad 1" and "Gamepad 3" taken, this gives "Gamepad 2". Pads and joysticks are
    // numbered apart, as the kind is part of the text compared.
    for (int number = 1;; ++number) {
        std::string descriptor = kind + ' ' + std::to_string(number);
        if (std::ranges::count(taken, descriptor, &InputDevice::descriptor) == 0) return descriptor;
    }
}

// Gives null for an unknown id and also for a controller of the other sort. The latter drops the
// joystick events that SDL sends for a pad, which would otherwise report each press twice.
Controllers::Controller* Controllers::find(SDL_JoystickID id, bool isPad) {
    const auto found = controllers_.find(id);
    return found != controllers_.end() && (found->second.pad != nullptr) == isPad ? &found->second : nullptr;
}

void Controllers::padButton(Controller& from, const SDL_ControllerButtonEvent& event, Input& input) {
    if (const Uint8 direction = hatDirectionOf(event.button)) {
        // Each direction is a bit, so that two can be held: up (1) and then right (2) make 3, and
        // letting go of up leaves 2.
        from.hat = event.state == SDL_PRESSED ? from.hat | direction : from.hat & ~direction;
        reportDirection(from, input);
        return;
    }
    // The table ends at index 10, and 11 to 14 are the d-pad, dealt with above. A later button
    // goes by its number, such as "button15".
    const std::string name =
        event.button < padButtons.size() ? padButtons.at(event.button) : numberedButton(event.button);
    input.key({phaseOf(event.state), name, from.device});
}

void Controllers::axis(Controller& from, int index, Sint16 position, Input& input) {
    // The range of `Sint16` reaches one further below zero than above: -32768 / 32767 is a little
    // under -1 and is cut to it.
    const double value = std::max(-1.0, 1.0 * position / SDL_JOYSTICK_AXIS_MAX);
    if (index < 2) {
        (index == 0 ? from.stick.x : from.stick.y) = value;
        reportDirection(from, input);
        return;
    }
    // Axis 2 is "rightX" on a pad but "axis2" on a plain joystick, whose axes have no agreed
    // meaning.
    const bool isNamed = from.pad && index < std::ssize(padAxes);
    input.axis({.type = isNamed ? padAxes.at(index) : "axis" + std::to_string(index),
                .value = value,
                .device = from.device});
}

/// A held d-pad comes first, or the trembling of the stick at rest would let go of it.
void Controllers::reportDirection(Controller& from, Input& input) {
    // When both bits of an axis are set, `back` wins and the value is -1. The stick's position is
    // stored even while the d-pad hides it, so letting go of the d-pad returns to where the stick
    // is now. An unchanged value is not sent again.
    const auto report = [&](const char* type, double Point::*along, Uint8 back, Uint8 forth) {
        const double value = from.hat & back ? -1 : from.hat & forth ? 1 : from.stick.*along;
        if (std::exchange(from.reported.*along, value) != value) {
            input.axis({.type = type, .value = value, .device = from.device});
        }
    };
    report("x", &Point::x, SDL_HAT_LEFT, SDL_HAT_RIGHT);
    report("y", &Point::y, SDL_HAT_UP, SDL_HAT_DOWN);
}

}  // namespace mirrowen::sdl
