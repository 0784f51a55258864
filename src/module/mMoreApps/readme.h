#pragma once

#include "module/mMoreApps/MoreAppsButton.h"
#include "module/settings.h"

namespace mirrowen::mMoreApps {

/// A sample of how to wire the feature into a screen, whose group is `gtpl`: starts the loader, and adds and
/// returns a button to the older screen. The game itself does not use it, and so makes no request.
MoreAppsButton& readme(Global& global, Group& gtpl, const std::string& server = settings::moreAppsServer);

}  // namespace mirrowen::mMoreApps
