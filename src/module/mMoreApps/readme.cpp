/*
 * Starts the cache loader, then adds a button that opens the older screen; the loader goes on
 * through callbacks, so the button does not wait for its answer.
 */
#include "module/mMoreApps/readme.h"

#include "module/mMoreApps/MoreAppsScreen.h"
#include "module/mMoreApps/mMoreAppsLoadServer.h"

namespace mirrowen::mMoreApps {

MoreAppsButton& readme(Global& global, Group& gtpl, const std::string& server) {
    mMoreAppsLoadServer::init(gtpl.platform(), server);

    auto& btMoreApps = gtpl.add<MoreAppsButton>();
    btMoreApps.place({.x = 750, .y = 440, .scale = 0.6});
    btMoreApps.onRelease = [&btMoreApps] { btMoreApps.open(mMoreApps_s); };
    btMoreApps.markIfNew(global);
    return btMoreApps;
}

}  // namespace mirrowen::mMoreApps
