/*
 * Checks the order in which scenes are created, shown, hidden and destroyed, and what happens to
 * touches and requests during a change. Each Noting scene appends its steps to a string owned by
 * the fixture, and steps() hands that string over and empties it, so a test sees just what
 * happened since the last call. Simulated time drives the effects and the delayed removal of old
 * scenes.
 */
#include "support/BarePlatform.h"

namespace mirrowen {
namespace {

/// Notes its steps. The scene named "kept" never removes itself.
class Noting : public Scene {
public:
    Noting(Platform& platform, std::string name, std::string& steps)
        : Scene(platform), name_(std::move(name)), steps_(steps) {
        note("create");
        // Large enough to lie under every touch in these tests. Centred on the origin, it has its
        // left edge at -1000.
        view.add<Box>(Size{2000, 2000}).touch = [this](const Touch&) { return (note("touch"), true); };
    }

private:
    void willShow() override { note("willShow"); }
    void didShow() override { note("didShow"); }
    void willHide() override { note("willHide"); }
    void destroy() override { note("destroy"); }
    void didHide() override {
        note("didHide");
        // The delay leaves a time in which a hidden scene still exists; several tests look at that
        // moment.
        if (name_ != "kept") removeSelfAfter(10ms);
    }
    void note(const std::string& step) { steps_ += name_ + "." + step + " "; }

    std::string name_;
    std::string& steps_;
};

class Scenes : public BarePlatform {
protected:
    Scenes() {
        for (const std::string name : {"a", "b", "kept"}) {
            // The name is captured by value because the factory runs long after the loop variable
            // is gone.
            scenes.define(name, [this, name] { return std::make_unique<Noting>(platform, name, steps_); });
        }
        scenes.gotoScene("a");
        steps();
    }

    std::string steps() { return std::exchange(steps_, ""); }

    SceneManager& scenes = platform.scenes;

private:
    std::string steps_;
};

TEST_F(Scenes, OldSceneHidesBeforeTheNewOneIsCreatedAndGoesAfterwards) {
    scenes.gotoScene("b");
    EXPECT_EQ(steps(), "a.willHide b.create b.willShow a.didHide b.didShow ");
    platform.draw();
    // The old scene still exists for 10ms here, but must no longer be drawn.
    EXPECT_EQ(backend.drawn.size(), 1u);
    wait(10ms);
    EXPECT_EQ(steps(), "a.destroy ");
    EXPECT_EQ(scenes.previousName(), "a");
}

TEST_F(Scenes, EveryEffectTakesItsTimeAndNoTouch) {
    for (const Effect effect : {Effect::fade, Effect::zoomInOutFade, Effect::slideDown, Effect::slideUp}) {
        scenes.gotoScene(scenes.currentName() == "a" ? "b" : "a", effect, 600ms);
        wait(599ms);
        // Drops the steps up to now, so that the tap alone would show in the next check.
        steps();
        tap({400, 240});
        EXPECT_EQ(steps(), "");
        wait(1ms);
        EXPECT_THAT(steps(), testing::EndsWith("didShow "));
        // Effects may move or scale the view while they run; at the end it must be back in place.
        EXPECT_EQ(scenes.current()->view.contentBounds().left, -1000);
    }
}

TEST_F(Scenes, SceneOnItsWayOutTakesNoTapFromAFingerThatWasOnAnAlert) {
    int taps = 0;
    addSquare(scenes.current()->view, {.x = 400, .y = 240}).tap = [&taps](Point) { return ++taps > 0; };
    scenes.define("empty", [this] { return std::make_unique<Scene>(platform); });
    scenes.gotoScene("empty", Effect::fade, 600ms);
    steps();
    platform.alert.show("Title", "Sure?", {"Yes", "No"});
    platform.input.touch(TouchPhase::began, {400, 240});
    // Closes the alert while the finger is still down. The release then comes over the tappable
    // square of the outgoing scene, which must not take it for a tap.
    platform.input.key({KeyPhase::down, "escape"});
    platform.input.key({KeyPhase::up, "escape"});
    wait(100ms);
    platform.input.touch(TouchPhase::ended, {400, 240});
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(steps(), "");
}

TEST_F(Scenes, RequestDuringAChangeIsIgnoredOrWaits) {
    scenes.gotoScene("b", Effect::slideDown, 600ms);
    steps();
    // The target is already on its way in, so this request is dropped: no further steps follow for
    // it.
    scenes.gotoScene("b", Effect::slideDown, 600ms);
    wait(600ms);
    EXPECT_EQ(steps(), "a.didHide b.didShow ");

    scenes.gotoScene("a", Effect::fade);
    // A different target is remembered instead and followed once the fade is over.
    scenes.gotoScene("kept");
    EXPECT_EQ(scenes.currentName(), "a");
    wait(500ms);
    EXPECT_EQ(scenes.currentName(), "kept");
}

TEST_F(Scenes, SceneOnItsWayOutIsBuiltAfreshAndAKeptOneIsNot) {
    scenes.gotoScene("kept");
    scenes.gotoScene("a");
    EXPECT_THAT(steps(), testing::HasSubstr("a.create"));
    // Removing the current scene has no effect: it still gets the tap below. The single a.destroy
    // belongs to the earlier "a", whose 10ms ran out.
    scenes.removeScene(*scenes.current());
    wait(10ms);
    tap({0, 0});
    EXPECT_EQ(steps(), "a.destroy a.touch a.touch ");
    scenes.gotoScene("kept");
    // There is no kept.create, as the scene from the first visit is shown again.
    EXPECT_EQ(steps(), "a.willHide kept.willShow a.didHide kept.didShow ");
}

}  // namespace
}  // namespace mirrowen
