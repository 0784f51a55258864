#pragma once

#include <vector>

#include "platform/online/AppStore.h"
#include "platform/system/Json.h"

namespace mirrowen {
class Platform;
}

/// The cache is moreapps.txt in the documents folder, with the pictures of its records beside it.
namespace mirrowen::mMoreApps {

struct Record {
    std::string image;  ///< a plain file name
    std::string type;   ///< of a promoted entry: "app" or "link"
    std::string link;
    std::string scheme;
    StoreIds ids;
};

struct Cache {
    std::vector<Record> ads;  ///< promoted entries
    std::vector<Record> apps;
};

/// Nothing for a value of the wrong types, or one whose `image` could lead out of a folder.
std::optional<Record> parseRecord(const Json& value);

/// The list of that name in a cache or a server's answer. What is missing or no list is an empty one.
const Json& listIn(const Json& lists, const char* name);

/// Always an object: a file that is missing or does not decode is the empty cache.
Json readCacheFile(Platform& platform);
/// The file is always the old one or the new one, whole.
bool writeCacheFile(const Platform& platform, const Json& cache);

/// The records that `parseRecord` accepts.
Cache readCache(Platform& platform);

/// Whether a promoted entry is an app. Says nothing on the console.
bool cachePromotesAnApp(const Platform& platform);

}  // namespace mirrowen::mMoreApps
