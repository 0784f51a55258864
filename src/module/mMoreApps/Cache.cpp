/*
 * Reads and writes the more-apps cache and turns its JSON into records. Text passes through
 * decodeCache, which gives an object whatever it is fed; listIn then picks a list out of it, and
 * parseRecord drops the entries that do not fit. Bad content therefore ends as a shorter or empty
 * list, not as an error.
 */
#include "module/mMoreApps/Cache.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/Platform.h"
#include "platform/system/Files.h"

namespace mirrowen::mMoreApps {
namespace {

const std::string cacheFile = "moreapps.txt";

bool isPlainFileName(const std::string& name) {
    // Taking the letter as unsigned keeps the bytes of a UTF-8 name from turning negative and
    // passing for control characters.
    const auto isForbidden = [](unsigned char letter) {
        return letter < ' ' || letter == 0x7f || letter == '/' || letter == '\\';
    };
    return !name.empty() && name != "." && name.find("..") == std::string::npos &&
           std::ranges::none_of(name, isForbidden);
}

Json decodeCache(const std::optional<std::string>& text) {
    std::optional<Json> cache = decodeJson(text.value_or(""));
    // An array or a bare number is valid JSON too, but has no members to look up by name, so it
    // counts as empty.
    return cache && cache->is_object() ? std::move(*cache) : Json::object();
}

std::vector<Record> recordsOf(const Json& list) {
    std::vector<Record> records;
    for (const Json& value : list) {
        if (auto record = parseRecord(value)) records.push_back(std::move(*record));
    }
    return records;
}

}  // namespace

std::optional<Record> parseRecord(const Json& value) {
    bool wellTyped = true;
    // An absent or null member reads as empty text, while a number or a list clears wellTyped and
    // costs the whole record. A value that is no object has no members to find, so its image stays
    // empty and it is refused as well.
    const auto text = [&](const char* name) {
        const auto member = value.find(name);
        if (member == value.end() || member->is_null()) return std::string();
        if (member->is_string()) return member->get<std::string>();
        wellTyped = false;
        return std::string();
    };
    Record record{.image = text("image"),
                  .type = text("type"),
                  .link = text("link"),
                  .scheme = text("scheme"),
                  .ids = {text("iOSAppId"), text("nookAppEAN"), text("androidAppPackageName")}};
    if (!wellTyped || !isPlainFileName(record.image)) return std::nullopt;
    return record;
}

const Json& listIn(const Json& lists, const char* name) {
    // Static because a reference to it is returned. A list that is found lives only as long as the
    // lists passed in.
    static const Json none = Json::array();
    const auto list = lists.find(name);
    return list != lists.end() && list->is_array() ? *list : none;
}

Json readCacheFile(Platform& platform) {
    const std::optional<std::string> text = readFile(platform.system.documents / cacheFile);
    if (!text) platform.console.log(cacheFile + "\tfile not found!");
    return decodeCache(text);
}

bool writeCacheFile(const Platform& platform, const Json& cache) {
    return writeFile(platform.system.documents / cacheFile, encodeJson(cache));
}

Cache readCache(Platform& platform) {
    const Json cache = readCacheFile(platform);
    return {.ads = recordsOf(listIn(cache, "ads")), .apps = recordsOf(listIn(cache, "apps"))};
}

bool cachePromotesAnApp(const Platform& platform) {
    const Json cache = decodeCache(readFile(platform.system.documents / cacheFile));
    return std::ranges::any_of(listIn(cache, "ads"), [](const Json& record) {
        // The test for the member must come first: reading a missing one from a const Json is
        // undefined.
        return record.contains("type") && record["type"] == "app";
    });
}

}  // namespace mirrowen::mMoreApps
