#pragma once

#include <optional>
#include <string>

#include "platform/base/Geometry.h"

namespace mirrowen {

enum class TouchPhase { began, moved, ended, cancelled };

struct Touch {
    TouchPhase phase = TouchPhase::began;
    Point at;     ///< in stage points
    Point start;  ///< where this finger came down
    int finger = 0;
};

struct InputDevice {
    std::string descriptor;  ///< unique among the connected devices, such as "Gamepad 1"
    std::string displayName;
    std::string productName;
    std::string type = "joystick";
    std::string driver;
    std::string mfiProfile;
};

enum class KeyPhase { down, up };

struct KeyEvent {
    KeyPhase phase = KeyPhase::down;
    std::string name;                   ///< "a", "space", "enter", "escape", "back", "left", "buttonA", ...
    std::optional<InputDevice> device;  ///< none for the keyboard
};

struct AxisEvent {
    std::string type;  ///< "x", "y", ...
    double value = 0;  ///< from -1 to 1
    std::optional<double> accuracy;
    std::optional<InputDevice> device;
};

}  // namespace mirrowen
