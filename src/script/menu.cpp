#include "script/menu.h"

#include <nlohmann/json.hpp>

#include "platform/system/Files.h"
#include "platform/system/Json.h"

namespace mirrowen {
namespace {

bool cacheListsAnApp(const Platform& platform) {
    const auto cache = decodeJson(readFile(platform.system.documents / "moreapps.txt").value_or(""));
    if (!cache || !cache->contains("ads") || !cache->at("ads").is_array()) return false;
    return std::ranges::any_of(cache->at("ads"), [](const Json& record) {
        return record.contains("type") && record["type"] == "app";
    });
}

}  // namespace

Menu::Menu(Game& game)
    : JourneyMenu(game),
      btConfigure(view.add<Button>("image/bt_configure.png", "image/bt_configureOver.png")),
      btMoreApps(
          view.add<Button>("module/mMoreApps/bt_moreapp.png", "module/mMoreApps/bt_moreapp_over.png")) {
    game.ScalseObj(btConfigure);
    btConfigure.moveTo(750, 395);
    btConfigure.onRelease = [this] {
        if (!isTouch) platform.scenes.gotoScene("script.app_settings", Effect::fade);
    };

    btMoreApps.setScale(0.7 * global.dxScale, 0.7 * global.dyScale);
    btMoreApps.moveTo(btConfigure.x - 1.2 * btMoreApps.contentWidth(), btConfigure.y);
    btMoreApps.isVisible = false;
}

void Menu::willShow() {
    JourneyMenu::willShow();
    if (platform.system.platform != "WinPhone" && cacheListsAnApp(platform)) showNewBadge();
    if (global.isMusic && !global.channelMenu) global.channelMenu = global.playMenuMusic();
}

void Menu::showNewBadge() {
    Image& newapp = view.addImage("module/mMoreApps/new.png",
                                  {.x = btMoreApps.x + 10, .y = btMoreApps.y - 20, .scale = 0.6});
    global.every(newapp, 400ms, [&newapp](int) { newapp.alpha = 1 - newapp.alpha; });
}

}  // namespace mirrowen
