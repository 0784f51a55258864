#pragma once

#include "control/Presets.h"

namespace mirrowen {

/// Who sent a key or an axis event: none for the keyboard.
using Sender = std::optional<InputDevice>;

/// The sender's key in `SceneVariables::controls`.
inline std::string getEventDevice(const Sender& sender) {
    return sender && !sender->descriptor.empty() ? sender->descriptor : "Keyboard";
}

inline std::string getNiceDeviceName(const Sender& sender) {
    return sender ? sender->displayName : "Keyboard";
}

/// What the focus layer and the controller screens know of the devices.
struct SceneVariables {
    struct Device {
        /// Descriptors are handed out again, so this tells whether it is still the same kind of device.
        std::string displayName;
        PresetPtr preset;
    };

    struct UserDevice {
        std::string key;
        bool wasPluggedIn = false;  ///< it was among the connected devices, and so can be seen to go
    };

    /// By device key.
    std::map<std::string, Device> controls;
    /// The device whose buttons are being assigned.
    std::optional<UserDevice> userDevice;
};

}  // namespace mirrowen
