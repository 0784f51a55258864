/*
 * Saves and loads JSON files in the documents folder, logging each outcome, and uses this to keep
 * the settings in one file.
 */
#include "script/localData.h"

#include <nlohmann/json.hpp>

#include "platform/system/Files.h"
#include "script/global.h"

namespace mirrowen {
namespace {

constexpr const char* settingsFile = "app_settings.json";

}  // namespace

bool saveLocalData(Platform& platform, const Json& value, const std::string& fileName) {
    platform.console.log("--- Save File ---");
    const bool saved = writeFile(platform.system.documents / fileName, encodeJson(value));
    platform.console.log(saved ? "Local File Saved" : "Local File Save Fail");
    return saved;
}

std::optional<Json> loadLocalData(Platform& platform, const std::string& fileName) {
    const auto text = readFile(platform.system.documents / fileName);
    // Reports only whether the file could be read. Text that fails to decode is still logged as
    // loaded.
    platform.console.log(text ? "Local File Loaded" : "Local File Not Found");
    if (!text) return std::nullopt;
    return decodeJson(*text);
}

// Kid mode is always on, whatever the file says.
void readSettings(Global& global) {
    const auto settings = loadLocalData(global.platform, settingsFile);
    // `contains` is false for anything but an object, so `at` cannot throw. Only a JSON `true`
    // turns the music on, not 1 or "true".
    global.isMusic = settings && settings->contains("_bgMusic") && settings->at("_bgMusic") == true;
}

void writeSettings(const Global& global) {
    saveLocalData(global.platform, {{"_isKidmode", global._isKidmode}, {"_bgMusic", global.isMusic}},
                  settingsFile);
}

}  // namespace mirrowen
