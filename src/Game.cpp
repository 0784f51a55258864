/*
 * Starts the game and holds the objects its screens share. The constructor builds them, applies
 * the settings and device options, hooks up the back key and the callbacks of `control`, registers
 * scene factories by name, and then goes to the loading scene. A mini-game's factory first makes
 * its journey the current one, so `view` and `playManager` are replaced when play moves to another
 * journey and kept while it stays in the same one.
 */
#include "Game.h"

#include "control/presetControls.h"
#include "control/selectPlayerDevice.h"
#include "control/setupControls.h"
#include "m_control.h"
#include "module/mMoreApps/MoreAppsScreen.h"
#include "platform/system/Tcp.h"
#include "script/app_settings.h"
#include "script/diagnostics.h"
#include "script/journey/MiniGame.h"
#include "script/journey/playManager.h"
#include "script/lib/stdfunc.h"
#include "script/load.h"
#include "script/localData.h"
#include "script/menu.h"
#include "script/menu_tv.h"
#include "script/play1/plan.h"
#include "script/play2/plan.h"
#include "script/play3/plan.h"
#include "trace/classTrace.h"

namespace mirrowen {
namespace {

template <class Screen>
void defineScreen(Game& game, const std::string& name) {
    game.platform.scenes.define(name, [&game] { return std::make_unique<Screen>(game); });
}

// `row` is captured by value because the playMau row is a temporary; `plan` can be a reference
// because it lives in `plans` as long as the game does. The journey is switched before the design
// runs, so that the design finds the matching `view` and `playManager`.
void defineMiniGame(Game& game, const JourneyPlan& plan, const std::string& name, const SceneRow& row) {
    game.platform.scenes.define(name, [&game, &plan, row] {
        game.switchJourney(plan.journey);
        return row.design({game, plan, row.number, row.title});
    });
}

}  // namespace

// Members are built in the order the header declares them: `global` before those that take it, and
// `zubi` and `presetControls` before `control`, which gets a null pointer if there are no preset
// controls.
Game::Game(Platform& platform)
    : platform(platform),
      plans{play1::plan(), play2::plan(), play3::plan()},
      global(platform),
      presetControls(m_control(global)),
      classTrace(std::make_unique<ClassTrace>(global)),
      zubi(global),
      control(global, zubi, presetControls.get()) {
    readSettings(global);
    prepareDevice();
    listenForBack();

    // Both callbacks read `playManager` when they are called, so they follow a switch of journey,
    // but they need one to have been chosen.
    control.onAuto = [this] { playManager->autoPlay(); };
    control.onSkip = [this] { playManager->tranPLay(true); };
    platform.input.screenTouches.add(*this, [this](const Touch& event) {
        if (event.phase == TouchPhase::ended && control.getMenuStatus())
            control.hideMenu({.formClick = true});
        return false;
    });

    defineScenes();
    platform.scenes.gotoScene("script.load");
}

Game::~Game() = default;

void Game::prepareDevice() {
    DeviceSettings& settings = platform.host.settings;
    settings.mixAudioWithOtherApps = true;
    settings.statusBar = false;
    if (!isDevice(platform.system)) {
        addDiagnostics(platform.stage);
        return;
    }
    settings.multitouch = true;
    if (getPlatformName(platform.system) == "android") {
        platform.console.log(SystemInfo::version());
        settings.systemBars = DeviceSettings::SystemBars::immersiveSticky;
    }
}

void Game::listenForBack() {
    const auto answer = [this](std::optional<int> button) {
        // "Ok" is button 0. An empty answer does not equal 0, so it resumes the game just as
        // "Cancel" does.
        if (button == 0) {
            platform.host.exit();
        } else {
            platform.console.log("resume Game");
        }
    };
    const std::string back = isDevice(platform.system) ? "back" : "escape";
    platform.input.keys.add(*this, [this, back, answer](const KeyEvent& event) {
        if (event.name != back || event.phase != KeyPhase::down) return false;
        platform.alert.show(config::appName, "Do you want to exit game ?", {"Ok", "Cancel"}, answer);
        return true;
    });
}

void Game::defineScenes() {
    defineScreen<LoadScreen>(*this, "script.load");
    defineScreen<Menu>(*this, "script.menu");
    defineScreen<SettingsScreen>(*this, "script.app_settings");
    mMoreApps::defineScenes(platform);
    // The controller screens dereference `presetControls`, so they must not be registered without
    // it.
    if (presetControls) {
        defineScreen<MenuTv>(*this, "script.menu_tv");
        defineScreen<SelectPlayerDevice>(*this, "control.selectPlayerDevice");
        defineScreen<SetupControls>(*this, "control.setupControls");
    }
    for (const JourneyPlan& plan : plans) {
        for (const SceneRow& row : plan.scenes)
            defineMiniGame(*this, plan, sceneName(plan.journey, row.number), row);
        defineMiniGame(*this, plan, "script." + nameOf(plan.journey) + ".playMau",
                       {0, design<MiniGame>(), {20}});
    }
}

void Game::switchJourney(Journey journey) {
    if (global.view == journey) return;
    unrequire(view);
    unrequire(playManager);
    global.view = journey;
    const JourneyPlan& plan = plans[indexOf(journey)];
    view = std::make_unique<View>(plan, platform.random);
    // `PlayManager` is given the whole game, so the new journey and its view are set before it is
    // built.
    playManager = std::make_unique<PlayManager>(*this, plan);
}

bool isNetworkConnection(const std::string& host, int port) {
    return canConnect(host, port, 3s);
}

}  // namespace mirrowen
