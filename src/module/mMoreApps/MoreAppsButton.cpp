/*
 * Leads to a more-apps screen, or to a web page on the platform that has none, and marks the
 * button with a badge when the cache promotes an app.
 */
#include "module/mMoreApps/MoreAppsButton.h"

#include "module/mMoreApps/Cache.h"
#include "module/settings.h"
#include "script/global.h"

namespace mirrowen::mMoreApps {
namespace {

bool hasScreens(const Platform& platform) {
    return platform.system.platform != "WinPhone";
}

}  // namespace

MoreAppsButton::MoreAppsButton(Platform& platform)
    : Button(platform, "module/mMoreApps/bt_moreapp.png", "module/mMoreApps/bt_moreapp_over.png") {}

void MoreAppsButton::open(const std::string& screen) const {
    if (hasScreens(platform())) {
        platform().scenes.gotoScene(screen, Effect::fade);
    } else {
        platform().host.openUrl(settings::webSite.web);
    }
}

void MoreAppsButton::markIfNew(Global& global) const {
    // The platform is tested first, which saves reading the cache where there is no screen to show
    // it.
    if (!hasScreens(platform()) || !cachePromotesAnApp(platform())) return;
    // The badge goes into the button's parent, so the button must already have one. Its place is
    // worked out once and does not follow later moves.
    Image& newapp = parent()->addImage("module/mMoreApps/new.png", {.x = x + 10, .y = y - 20, .scale = 0.6});
    global.every(newapp, 400ms, [&newapp](int) { newapp.alpha = 1 - newapp.alpha; });
}

}  // namespace mirrowen::mMoreApps
