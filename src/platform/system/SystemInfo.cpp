/*
 * Works out the platform, the simulator or device mode and the two folders from environment
 * variables. An unset or empty variable falls back to its default, while a value outside its list
 * or a missing resource folder ends in a StartError. The remaining functions ask the system for
 * its release and for the heap in use.
 */
#include "platform/system/SystemInfo.h"

#include <malloc.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

namespace mirrowen {
namespace {

namespace fs = std::filesystem;

std::optional<std::string> variable(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    return value;
}

/// The first of the allowed values is the default.
std::string choice(const char* name, const std::vector<std::string>& allowed) {
    std::string value = variable(name).value_or(allowed.front());
    // The match is exact: "android" passes, "Android" is refused.
    if (std::ranges::count(allowed, value) > 0) return value;
    std::string list;
    for (const std::string& each : allowed) list += (list.empty() ? "" : ", ") + each;
    throw StartError(std::string(name) + " is \"" + value + "\", but must be one of: " + list);
}

fs::path defaultDocuments() {
    if (const auto data = variable("XDG_DATA_HOME")) return fs::path(*data) / "mirrowen";
    // With HOME unset too, the folder lies under the working directory.
    return fs::path(variable("HOME").value_or(".")) / ".local/share/mirrowen";
}

fs::path besideTheBinary() {
    std::error_code ignored;
    // If the link cannot be read, this is an empty path, and "resources" is then sought in the
    // working directory.
    return fs::read_symlink("/proc/self/exe", ignored).parent_path();
}

}  // namespace

SystemInfo SystemInfo::fromEnvironment() {
    SystemInfo info;
    info.platform = choice("MIRROWEN_PLATFORM", {"linux", "android", "ios", "tvos", "macos", "WinPhone"});
    if (choice("MIRROWEN_ENVIRONMENT", {"simulator", "device"}) == "device") {
        info.environment = Environment::device;
    }
    info.documents = variable("MIRROWEN_DOCUMENTS").value_or(defaultDocuments());
    info.resources = variable("MIRROWEN_RESOURCES").value_or(besideTheBinary() / "resources");
    std::error_code ignored;
    // With an error code instead of an exception, a folder that cannot be examined counts as
    // missing.
    if (!fs::is_directory(info.resources, ignored)) {
        throw StartError("there is no resource folder at " + info.resources.string() +
                         " (run ./run build, or set MIRROWEN_RESOURCES)");
    }
    return info;
}

std::string SystemInfo::version() {
    utsname names{};
    return uname(&names) == 0 ? names.release : "unknown";
}

std::string SystemInfo::olderPlatformName() const {
    if (platform == "ios") return "iPhone OS";
    if (platform == "android") return "Android";
    return platform;
}

std::size_t memoryInUse() {
    // Large blocks that are mapped on their own are counted in hblkhd, not in uordblks.
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

}  // namespace mirrowen
