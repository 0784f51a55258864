/*
 * Opens the web page of an app in the store that fits the device. The platform and the caller's
 * list of Android stores give a store's name, the name finds a row of the table, and the row says
 * which of the app's ids ends the address.
 */
#include "platform/online/AppStore.h"

#include <algorithm>
#include <array>

#include "platform/online/Network.h"
#include "platform/system/Host.h"
#include "platform/system/SystemInfo.h"

namespace mirrowen {
namespace {

struct StorePage {
    const char* store;
    const char* address;  ///< the id follows
    std::string StoreIds::*id;
};

constexpr std::array<StorePage, 5> storePages{{
    {"apple", "https://apps.apple.com/app/id", &StoreIds::iOSAppId},
    {"google", "https://play.google.com/store/apps/details?id=", &StoreIds::androidAppPackageName},
    {"samsung", "https://galaxystore.samsung.com/detail/", &StoreIds::androidAppPackageName},
    {"amazon", "https://www.amazon.com/gp/mas/dl/android?p=", &StoreIds::androidAppPackageName},
    {"nook", "https://www.barnesandnoble.com/w/?ean=", &StoreIds::nookAppEAN},
}};

std::string storeFor(const SystemInfo& system, const std::vector<std::string>& androidStores) {
    if (system.platform == "ios") return "apple";
    if (system.platform != "android" || androidStores.empty()) return "";
    // The device's own store wins if the list has it: for google and amazon, a device of amazon
    // gets amazon, and one of samsung gets google.
    return std::ranges::count(androidStores, system.store) > 0 ? system.store : androidStores.front();
}

}  // namespace

bool WebStore::showPopup(const StoreIds& app, const std::vector<std::string>& androidStores) {
    const auto page = std::ranges::find(storePages, storeFor(system_, androidStores), &StorePage::store);
    // The empty name has no row, so a system without a store ends here.
    if (page == storePages.end()) return false;
    const std::string& id = app.*page->id;
    return !id.empty() && host_.openUrl(page->address + percentEncoded(id));
}

}  // namespace mirrowen
