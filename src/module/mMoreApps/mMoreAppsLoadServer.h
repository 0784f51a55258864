#pragma once

#include <string>

#include "module/settings.h"

namespace mirrowen {
class Platform;
}

namespace mirrowen::mMoreAppsLoadServer {

/// Returns at once, and then brings the cache up to date with the server's lists and their pictures, whatever
/// screen is shown meanwhile. Without a sound answer the cache stays as it is.
void init(Platform& platform, const std::string& server = settings::moreAppsServer);

}  // namespace mirrowen::mMoreAppsLoadServer
