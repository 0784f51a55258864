#pragma once

#include <array>
#include <map>
#include <memory>

#include "platform/input/Events.h"
#include "platform/system/SystemInfo.h"

namespace mirrowen {

class Console;

/// What a key or a stick can be bound to. Nothing answers `play`.
enum class Action { left, right, up, down, fire, start, play };

inline constexpr std::array allActions{Action::left, Action::right, Action::up,  Action::down,
                                       Action::fire, Action::start, Action::play};

/// As the preset files spell it.
const char* nameOf(Action action);

/// One device's bindings: each a key name ("buttonA") or an axis direction ("x-").
struct ControllerPreset {
    std::string name;  ///< the display name under which it was last looked up
    std::map<Action, std::string> bindings;

    /// Empty if the action is not bound.
    std::string bindingOf(Action action) const;
    bool binds(Action action, const std::string& input) const;
};

/// Devices that share a preset share the record, so that assigning one assigns them all.
using PresetPtr = std::shared_ptr<ControllerPreset>;

/// A stick counts as pushed beyond this much of its travel.
inline constexpr double stickThreshold = 0.6;

/// "x-", "y+", ...
std::string directionOf(const AxisEvent& event);

/// The presets that ship with the game, by display name. Lookups that find nothing return null.
class PresetTable {
public:
    /// Reads this system's file. One that is missing or has anything wrong in it gives an empty table.
    PresetTable(const SystemInfo& system, Console& console);

    PresetPtr presetForKeyboard() const { return find("Keyboard", "Keyboard"); }
    PresetPtr presetFortvOS() const { return find("Remote", remoteKey); }
    PresetPtr presetForDevice(const InputDevice& device) const;

    /// The descriptor that the TV's own remote is expected to report.
    static constexpr const char* remoteKey = "Gamepad 1";

private:
    PresetPtr find(const std::string& key, const std::string& name) const;

    Console& console_;
    std::map<std::string, PresetPtr> records_;
};

}  // namespace mirrowen
