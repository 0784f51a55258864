/*
 * Changes from one scene to another, and keeps the scenes that may be shown again. gotoScene
 * starts a change, playEffect animates the carriers of both scenes, and finishChange ends it,
 * either at once or from the arrival's onComplete. changing_ stays set throughout, so a gotoScene
 * from one of the scenes' hooks waits until finishChange takes it up.
 */
#include "platform/scene/SceneManager.h"

#include <algorithm>

#include "platform/Platform.h"

namespace mirrowen {
namespace {

/// Where a scene's carrier stands while the scene is out of sight, before it comes or after it has gone.
Placement offStage(Effect effect, bool coming, Size stage) {
    switch (effect) {
    case Effect::fade: return {.alpha = 0};
    case Effect::zoomInOutFade:
        return {.x = -stage.width / 2, .y = -stage.height / 2, .scale = 2, .alpha = 0};
    case Effect::slideDown: return {.y = coming ? -stage.height : stage.height};
    case Effect::slideUp: return {.y = coming ? stage.height : -stage.height};
    case Effect::none: break;
    }
    return {};
}

Tween towards(const Placement& place, Ms time, Easing easing) {
    return {.x = place.x,
            .y = place.y,
            .scale = place.scale,
            .alpha = place.alpha,
            .time = time,
            .easing = easing};
}

}  // namespace

void SceneManager::gotoScene(const std::string& name, Effect effect, Ms time) {
    Platform& platform = layer_.platform();
    // Copied first, since a caller may pass previousName(), whose string is overwritten below.
    const Request request{name, effect, time};
    if (!isDefined(name)) {
        platform.console.log("There is no scene " + name);
        return;
    }
    if (changing_) {
        if (name != currentName_) waiting_ = request;
        return;
    }

    changing_ = true;
    platform.console.note(Happening::scene, name);
    platform.input.cancelTouches();
    Scene* leaving = current_;
    if (leaving) {
        // Whatever a finger finds on a screen that is going would act on it out of turn.
        leaving->carrier_.isInert = true;
        leaving->willHide();
    }

    previousName_ = std::exchange(currentName_, request.name);
    current_ = &sceneFor(request.name);
    // A kept scene still stands where its last exit left it, such as at alpha 0.
    current_->carrier_.place({});
    current_->carrier_.isVisible = true;
    current_->carrier_.isInert = false;
    current_->carrier_.toFront();
    current_->willShow();

    if (effect == Effect::none) {
        finishChange(leaving);
    } else {
        playEffect(request, leaving);
    }
}

/// A kept scene is shown again; one that is on its way out is never brought back.
Scene& SceneManager::sceneFor(const std::string& name) {
    for (const auto& scene : scenes_) {
        if (scene->name_ != name || scene->retired_) continue;
        // Going to the current scene again retires it, and a second one of the same name is built.
        if (scene.get() != current_) return *scene;
        scene->retired_ = true;
    }
    std::unique_ptr<Scene> scene = factories_.at(name)();
    scene->name_ = name;
    return *scenes_.emplace_back(std::move(scene));
}

void SceneManager::playEffect(const Request& request, Scene* leaving) {
    // Slides move both scenes together; fades take turns.
    const bool together = request.effect == Effect::slideDown || request.effect == Effect::slideUp;
    // A fade of 500 ms gives the leaving scene 250 and then, after a delay of 500 - 250, the new
    // one 250. A slide gives both the full time and no delay.
    const Ms time = together ? request.time : request.time / 2;
    const Easing easing = together ? Easing::outQuad : Easing::linear;
    const Size stage = layer_.platform().stageSize;

    if (leaving) leaving->carrier_.animate(towards(offStage(request.effect, false, stage), time, easing));
    Tween arrival = towards({}, time, easing);
    arrival.delay = request.time - time;
    // The leaving scene may be removed while the effect runs, so the callback holds a handle and
    // not a bare pointer.
    arrival.onComplete = [this, left = leaving ? Handle(*leaving) : Handle<Scene>()] {
        finishChange(left.get());
    };
    current_->carrier_.place(offStage(request.effect, true, stage));
    current_->carrier_.animate(std::move(arrival));
}

void SceneManager::finishChange(Scene* left) {
    if (left) {
        // Read before didHide, which may call removeSelfAfter and so set retired_ for a removal
        // that has to wait for its delay.
        const bool replaced = left->retired_;
        left->carrier_.isVisible = false;
        left->didHide();
        if (replaced) removeScene(*left);
    }
    current_->didShow();
    changing_ = false;
    // Emptied before the call, since the change that starts there may get a waiting request of its
    // own.
    if (const auto next = std::exchange(waiting_, std::nullopt))
        gotoScene(next->name, next->effect, next->time);
}

void SceneManager::removeScene(Scene& scene) {
    if (&scene == current_ || !scene.isAlive()) return;
    scene.destroy();
    scene.expire();
    scene.carrier_.remove();
    const auto place = std::ranges::find(scenes_, &scene, &std::unique_ptr<Scene>::get);
    // The scene is moved out before its slot is erased, so that the erasing does not destroy it:
    // its own timer may have made this call.
    layer_.platform().discard(std::move(*place));
    scenes_.erase(place);
}

}  // namespace mirrowen
