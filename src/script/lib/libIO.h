#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/Json.h"
#include "script/lib/help.h"

namespace mirrowen {
class Platform;
}

/// Files in the platform's folders. Every use of the resource folder logs a warning.
namespace mirrowen::libIO {

enum class Folder { documents, resources };

extern const HelpTable info;
/// "Help".
void hepl(Console& console, std::string_view name = "all");

bool fileExists(Platform& platform, const std::string& filename, Folder base = Folder::documents);

struct Removal {
    bool removed = false;
    std::string message;  ///< the system's reason, if not
};
Removal removeFile(Platform& platform, const std::string& filename, Folder base = Folder::documents);

/// If it fails, that is logged and the old file stays whole.
void write(Platform& platform, std::string_view data, const std::string& filename,
           Folder base = Folder::documents);
std::optional<std::string> read(Platform& platform, const std::string& filename,
                                Folder base = Folder::documents);

/// `write` and `read` for JSON. A file that holds no JSON reads as nothing.
void setTable(Platform& platform, const Json& tbl, const std::string& filename,
              Folder base = Folder::documents);
std::optional<Json> getTable(Platform& platform, const std::string& filename,
                             Folder base = Folder::documents);

struct FileName {
    std::optional<std::string> name;
    std::optional<std::string> extension;
};
/// The first two dotted pieces of the last level: "dir/a.tar.gz" gives "a" and "tar".
FileName getFileName(std::string_view path);

struct FileEntry {
    std::string path;              ///< the path that was asked for, "/" and the file's name
    std::filesystem::path folder;  ///< where the listed folder lies in the system
};
/// What a folder holds, by name and without its folders. Empty if it is missing.
std::vector<FileEntry> getFile(Platform& platform, const std::string& path, Folder base = Folder::documents);

/// Makes the missing levels from the top, as far as it gets.
void createDir(Platform& platform, std::string_view path, Folder base = Folder::documents);

}  // namespace mirrowen::libIO
