/*
 * Loads the shipped bindings for the current platform and finds them by a device's display name.
 * The file is checked as a whole before any record is built, so one bad record leaves the table
 * empty. A record and its aliases point to the same preset, so a change made through one shows in
 * all of them.
 */
#include "control/Presets.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/system/Console.h"
#include "platform/system/Files.h"
#include "platform/system/Json.h"

namespace mirrowen {
namespace {

using Records = std::map<std::string, PresetPtr>;

// The platform is tested before the simulator, so a simulator that reports one of the named
// platforms reads that platform's file.
std::optional<std::string> presetFileOf(const SystemInfo& system) {
    if (system.platform == "tvos") return "control/control_presets_tvos.json";
    if (system.platform == "macos") return "control/control_presets_mac.json";
    if (system.platform == "android") return "control/control_presets_android.json";
    if (system.isSimulator()) return "control/control_presets_windows.json";
    return std::nullopt;
}

bool isRecord(const Json& record) {
    // This test must come first: `value` throws on JSON that is not an object.
    if (!record.is_object()) return false;
    const Json aliases = record.value("aliases", Json::array());
    // Aliases and bindings may be left out, but those present must be strings, because
    // `parseRecords` converts them without asking.
    return aliases.is_array() && std::all_of(aliases.begin(), aliases.end(), std::mem_fn(&Json::is_string)) &&
           std::ranges::all_of(allActions, [&record](Action action) {
               return !record.contains(nameOf(action)) || record[nameOf(action)].is_string();
           });
}

Records parseRecords(const std::string& text) {
    const std::optional<Json> file = decodeJson(text);
    if (!file || !file->is_object() || !std::all_of(file->begin(), file->end(), isRecord)) return {};

    Records records;
    for (const auto& [name, record] : file->items()) {
        const auto preset = std::make_shared<ControllerPreset>();
        for (const Action action : allActions) {
            if (record.contains(nameOf(action))) preset->bindings[action] = record[nameOf(action)];
        }
        // A record's own name overwrites an alias read earlier, while `emplace` leaves an existing
        // entry alone. So a name beats an alias in either order, and of two equal aliases the
        // first one read stays.
        records[name] = preset;
        for (const Json& alias : record.value("aliases", Json::array()))
            records.emplace(alias.get<std::string>(), preset);
    }
    return records;
}

}  // namespace

const char* nameOf(Action action) {
    // Indexed by the enum's value, so the order must match `Action`.
    constexpr std::array names{"left", "right", "up", "down", "fire", "start", "play"};
    return names.at(static_cast<std::size_t>(action));
}

std::string ControllerPreset::bindingOf(Action action) const {
    const auto found = bindings.find(action);
    return found == bindings.end() ? "" : found->second;
}

bool ControllerPreset::binds(Action action, const std::string& input) const {
    // An unbound action yields an empty string, which an empty input would otherwise match.
    return !input.empty() && bindingOf(action) == input;
}

std::string directionOf(const AxisEvent& event) {
    // A value of 0 would count as "-", so callers should first check that the stick is pushed: "x"
    // at 0.8 gives "x+".
    return event.type + (event.value > 0 ? "+" : "-");
}

PresetTable::PresetTable(const SystemInfo& system, Console& console) : console_(console) {
    if (const auto file = presetFileOf(system))
        records_ = parseRecords(readFile(system.resources / *file).value_or(""));
}

PresetPtr PresetTable::presetForDevice(const InputDevice& device) const {
    const std::string& name = device.displayName;
    PresetPtr preset = find(name, name);
    if (device.type != "joystick") {
        if (preset) console_.log("- Add presetForDevice - " + device.descriptor + " --- " + name);
        return preset;
    }
    // Each driver has a name of its own for this pad.
    const auto has = [&name](const char* part) { return name.find(part) != std::string::npos; };
    // A joystick with no entry under its exact name gets the Xbox preset if its name contains both
    // parts, as "Microsoft X-Box 360 pad" does. The preset then carries the device's own name.
    return !preset && has("360") && has("Microsoft") ? find("Xbox Controller", name) : preset;
}

PresetPtr PresetTable::find(const std::string& key, const std::string& name) const {
    const auto found = records_.find(key);
    if (found == records_.end()) return nullptr;
    // The record is shared, so this changes the name for everyone who already holds it, even
    // though the method is const.
    found->second->name = name;
    return found->second;
}

}  // namespace mirrowen
