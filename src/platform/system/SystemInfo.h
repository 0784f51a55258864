#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace mirrowen {

/// The game cannot start. The message is one line, meant for the user.
struct StartError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class Environment { simulator, device };

struct SystemInfo {
    std::string platform = "linux";  ///< or "android", "ios", "tvos", "macos", "WinPhone"
    Environment environment = Environment::simulator;
    std::filesystem::path documents;
    std::filesystem::path resources;
    std::string store = "none";  ///< the app store that this build is made for

    /// Reads the MIRROWEN_* variables. Throws `StartError` for an unknown value or a missing resource folder.
    static SystemInfo fromEnvironment();

    /// The operating system's release.
    static std::string version();

    /// As `platform`, but with "iPhone OS" for "ios" and "Android" for "android".
    std::string olderPlatformName() const;

    bool isSimulator() const { return environment == Environment::simulator; }
};

/// Bytes that the process has allocated and not yet freed.
std::size_t memoryInUse();

}  // namespace mirrowen
