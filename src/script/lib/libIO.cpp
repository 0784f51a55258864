/*
 * Reads, writes, lists and removes files below one of two base folders. Paths go through
 * `folderOf`, mostly by way of `locate`, so that is where the base is chosen and the resource
 * warning logged. The JSON pair is built on `read` and `write` and shares their handling of
 * failure. Errors come back as empty results, messages or log lines, except in `createDir`, which
 * just stops.
 */
#include "script/lib/libIO.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/Platform.h"
#include "platform/system/Files.h"
#include "script/lib/libString.h"

namespace mirrowen::libIO {
namespace {

namespace fs = std::filesystem;

const fs::path& folderOf(Platform& platform, Folder base) {
    if (base == Folder::documents) return platform.system.documents;
    platform.console.log("WARNING: Android devices do not support the resource folder");
    return platform.system.resources;
}

fs::path locate(Platform& platform, const fs::path& name, Folder base) {
    return folderOf(platform, base) / name.relative_path();  // a leading "/" would discard the base
}

}  // namespace

const HelpTable info{
    {"fileExists", {"filename", "base"}},
    {"removeFile", {"filename", "base"}},
    {"write", {"data", "filename", "base"}},
    {"read", {"filename", "base"}},
    {"setTable", {"tbl", "filename", "base"}},
    {"getTable", {"filename", "base"}},
    {"getFileName", {"path"}},
    {"getFile", {"path", "base"}},
    {"createDir", {"path", "base"}},
};

void hepl(Console& console, std::string_view name) {
    printHelp(console, info, name);
}

bool fileExists(Platform& platform, const std::string& filename, Folder base) {
    // Tests by opening the file for reading, so one that exists but may not be read counts as
    // missing.
    return std::ifstream(locate(platform, filename, base)).is_open();
}

Removal removeFile(Platform& platform, const std::string& filename, Folder base) {
    const fs::path file = locate(platform, filename, base);
    if (std::remove(file.c_str()) == 0) return {.removed = true};
    // `errno` is read before the message is put together, because building strings may call
    // functions that change it.
    const std::string reason = std::generic_category().message(errno);
    return {.message = file.string() + ": " + reason};
}

void write(Platform& platform, std::string_view data, const std::string& filename, Folder base) {
    if (!writeFile(locate(platform, filename, base), data)) platform.console.log("Cannot write " + filename);
}

std::optional<std::string> read(Platform& platform, const std::string& filename, Folder base) {
    return readFile(locate(platform, filename, base));
}

void setTable(Platform& platform, const Json& tbl, const std::string& filename, Folder base) {
    write(platform, encodeJson(tbl), filename, base);
}

std::optional<Json> getTable(Platform& platform, const std::string& filename, Folder base) {
    const std::optional<std::string> text = read(platform, filename, base);
    // Text that cannot be read and text that is not JSON both end as nothing, so the caller cannot
    // tell them apart.
    if (!text) return std::nullopt;
    return decodeJson(*text);
}

FileName getFileName(std::string_view path) {
    const libString::Pieces levels = libString::splitBySub(path, "/");
    // `back()` needs at least one level. If the last level splits into a single piece, the
    // extension stays unset.
    if (levels.empty()) return {};
    const libString::Pieces pieces = libString::splitBySub(levels.back(), ".");
    FileName result;
    if (!pieces.empty()) result.name = pieces[0];
    if (pieces.size() > 1) result.extension = pieces[1];
    return result;
}

std::vector<FileEntry> getFile(Platform& platform, const std::string& path, Folder base) {
    const fs::path folder = locate(platform, path, base);
    std::vector<FileEntry> files;
    std::error_code error;
    // A missing folder sets `error` at once and leaves the list empty; a failure midway ends the
    // loop but keeps the files found so far.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        // Kept apart from `error`, so one entry whose type cannot be read does not end the
        // listing. Such an entry counts as a file.
        std::error_code ignored;
        if (!entry->is_directory(ignored))
            files.push_back({path + "/" + entry->path().filename().string(), folder});
    }
    // Directory iteration has no set order; sorting makes the result repeatable.
    std::ranges::sort(files, {}, &FileEntry::path);
    return files;
}

void createDir(Platform& platform, std::string_view path, Folder base) {
    fs::path reached = folderOf(platform, base);
    for (const std::string& level : libString::splitBySub(path, "/")) {
        reached /= level;
        std::error_code error;
        // A folder that exists already is no error, so the loop goes on below it: "a/b" tries "a",
        // then "a/b". After a failure the deeper levels would lack a parent, and the levels made
        // so far stay.
        fs::create_directory(reached, error);
        if (error) return;
    }
}

}  // namespace mirrowen::libIO
