#pragma once

#include "platform/system/Json.h"

namespace mirrowen {

class Global;
class Platform;

/// Writes a JSON file in the documents folder. On any failure the old file stays.
bool saveLocalData(Platform& platform, const Json& value, const std::string& fileName);

/// Nothing if the file is missing or is no JSON.
std::optional<Json> loadLocalData(Platform& platform, const std::string& fileName);

/// Between `global` and the settings file. Whatever is wrong with the file leaves the music off.
void readSettings(Global& global);
void writeSettings(const Global& global);

}  // namespace mirrowen
