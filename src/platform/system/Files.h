#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace mirrowen {

/// The whole file, or nothing if it cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& path);

/// Writes beside the file and renames, so that it is always the old one or the new one, whole.
/// Makes the folder if it is missing.
[[nodiscard]] bool writeFile(const std::filesystem::path& path, std::string_view content);

}  // namespace mirrowen
