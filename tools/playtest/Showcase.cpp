/*
 * Wraps two modules in scenes of their own, so that they can be entered by name. `defineShowcases`
 * registers a factory for each, and the module's views are built in the scene's constructor. The
 * shared base supplies the background and clears up: it removes the global timer before hiding and
 * schedules the scene's own removal afterwards.
 */
#include "playtest/Showcase.h"

#include <thread>

#include "config.h"
#include "module/mMoreApps/readme.h"
#include "module/mSocial/classSocial.h"
#include "platform/online/Online.h"
#include "script/global.h"

namespace mirrowen {
namespace {

class Showcase : public Scene {
protected:
    explicit Showcase(Global& global) : Scene(global.platform), global_(global) {
        view.addImage("module/mMoreApps/bg.png", config::centred);
    }

private:
    void willHide() override { global_.removeTimer(); }
    void didHide() override { removeSelfAfter(10ms); }

    Global& global_;
};

class MoreAppsShowcase final : public Showcase {
public:
    MoreAppsShowcase(Global& global, const std::string& server) : Showcase(global) {
        mMoreApps::readme(global, view, server);
    }

private:
    /// The stepped clock would outrun any server, so it stands still until the last answer has come.
    void didShow() override {
        // This blocks the thread in real time: while it polls, control does not return to whatever
        // steps the clock.
        for (Network& network = platform.online().network; network.isBusy(); network.poll()) {
            std::this_thread::sleep_for(1ms);
        }
    }
};

class SharingShowcase final : public Showcase {
public:
    explicit SharingShowcase(Global& global) : Showcase(global) {
        const ShareRecord post{
            .index = "1", .image = "sample.png", .title = config::appName, .description = "A sample post"};
        classSocial_.newFacebook(view, "sample-app", post).moveTo(340, 240);
        ClassSocial::newGooglePlus(view, "1").moveTo(460, 240);
    }

private:
    // A member rather than a local of the constructor, so that it lives as long as the scene
    // showing what it made.
    ClassSocial classSocial_{platform};
};

}  // namespace

void defineShowcases(Global& global, const std::string& server) {
    SceneManager& scenes = global.platform.scenes;
    // The factory runs after this function has returned, so it keeps its own copy of `server`.
    // `global` is held by reference and must outlive the definitions.
    scenes.define("module.mMoreApps.readme",
                  [&global, server] { return std::make_unique<MoreAppsShowcase>(global, server); });
    scenes.define("module.mSocial.classSocial",
                  [&global] { return std::make_unique<SharingShowcase>(global); });
}

}  // namespace mirrowen
