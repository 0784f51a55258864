/*
 * Asks the server for a JSON object with two lists and rebuilds the cache file from it. Entries
 * whose picture is already on disk go in at once; the others follow one by one as their downloads
 * succeed, and the file is written again after each.
 */
#include "module/mMoreApps/mMoreAppsLoadServer.h"

#include <nlohmann/json.hpp>

#include "module/mMoreApps/Cache.h"
#include "platform/Platform.h"
#include "platform/online/Online.h"

namespace mirrowen::mMoreAppsLoadServer {
namespace {

using namespace mMoreApps;

/// One round of requests. They keep it alive between them.
class Update : public std::enable_shared_from_this<Update> {
public:
    Update(Platform& platform, const std::string& server)
        : platform_(platform),
          network_(platform.online().network),
          folderUrl_(server + "/serverapis/moreapps/"),
          cache_(readCacheFile(platform)) {}

    void start() {
        network_.get(platform_.root, folderUrl_ + "update.php?version=1",
                     [self = shared_from_this()](const HttpAnswer& answer) { self->takeAnswer(answer); });
    }

private:
    void takeAnswer(const HttpAnswer& answer) {
        const std::optional<Json> lists = answer.ok ? decodeJson(answer.body) : std::nullopt;
        if (!lists || !lists->is_object()) {
            platform_.console.log("MoreApps - Get update - Network error! \t" +
                                  std::to_string(answer.status));
            return;
        }
        platform_.console.log("MoreApps - Get update - Successfull!");
        takeList(*lists, "apps", "moreapps_");
        takeList(*lists, "ads", "moreapps_ads_");
        writeCacheFile(platform_, cache_);
    }

    void takeList(const Json& lists, const char* list, const std::string& prefix) {
        // Starting from an empty list drops the apps that the server no longer names. An entry
        // that waits for its picture is missing from the cache until the download ends, so such
        // entries stand in order of arrival, behind those already on disk.
        cache_[list] = Json::array();
        // Kept as it came, with the members that nobody here reads.
        for (Json entry : listIn(lists, list)) {
            const std::optional<Record> record = parseRecord(entry);
            if (!record) continue;
            // An image "a.png" in "ads" is stored as "moreapps_ads_a.png" and in "apps" as
            // "moreapps_a.png", so the two do not overwrite each other. The download below still
            // asks for the server's own name, from `record`.
            const std::string localName = prefix + record->image;
            const std::filesystem::path file = platform_.system.documents / localName;
            entry["image"] = localName;
            if (std::error_code ignored; is_regular_file(file, ignored)) {
                cache_[list].push_back(entry);
                continue;
            }
            // The callback keeps `list` as a bare pointer, which holds because takeAnswer passes
            // string literals.
            network_.download(platform_.root, folderUrl_ + percentEncoded(record->image), file,
                              [self = shared_from_this(), list, entry](const HttpAnswer& answer) {
                                  self->takePicture(answer, list, entry);
                              });
        }
    }

    void takePicture(const HttpAnswer& answer, const char* list, const Json& entry) {
        platform_.console.log(answer.ok ? "Download ads image succesful" : "Download ads image fail!");
        if (!answer.ok) return;
        cache_[list].push_back(entry);
        writeCacheFile(platform_, cache_);
    }

    Platform& platform_;
    Network& network_;
    std::string folderUrl_;
    Json cache_;
};

}  // namespace

void init(Platform& platform, const std::string& server) {
    // shared_from_this in `start` needs an owning shared_ptr, so an Update cannot live on the
    // stack. This temporary one ends with the statement.
    std::make_shared<Update>(platform, server)->start();
}

}  // namespace mirrowen::mMoreAppsLoadServer
