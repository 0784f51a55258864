/*
 * Reads and writes whole files, and reports failure through the return value. A write goes to a
 * draft, which is flushed, synced and closed before it is renamed over the target. A write that
 * fails on the way leaves the old file as it was.
 */
#include "platform/system/Files.h"

#include <unistd.h>

#include <array>
#include <cstdio>
#include <memory>

namespace mirrowen {
namespace {

bool writeToDisk(const std::filesystem::path& path, std::string_view content) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    // fwrite counts an item of no bytes as 0 written, so empty content has to skip it.
    const bool written = (content.empty() || std::fwrite(content.data(), content.size(), 1, file) == 1) &&
                         std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    // fclose comes first, so that the file is closed even after a failed write.
    return std::fclose(file) == 0 && written;
}

}  // namespace

std::optional<std::string> readFile(const std::filesystem::path& path) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) return std::nullopt;
    std::string content;
    std::array<char, 16384> buffer;
    while (const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), file.get())) {
        content.append(buffer.data(), got);
    }
    // fread ends the loop on an error just as at the end of the file; ferror tells them apart.
    if (std::ferror(file.get())) return std::nullopt;
    return content;
}

bool writeFile(const std::filesystem::path& path, std::string_view content) {
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    const std::filesystem::path draft = path.string() + ".part";
    if (writeToDisk(draft, content) && std::rename(draft.c_str(), path.c_str()) == 0) return true;
    unlink(draft.c_str());
    return false;
}

}  // namespace mirrowen
