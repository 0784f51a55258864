/*
 * Decides which mini-game comes next and leads the open one out. Scene numbers come from a bag
 * that is refilled from the plan when it runs empty, and one drawn number always waits in `next_`.
 * `tranPLay` claims the visit, adds the praise unless skipping, and hands over to `leave`, whose
 * slide ends in `gotoPlay`.
 */
#include "script/journey/playManager.h"

#include "config.h"
#include "control/presetControls.h"
#include "script/journey/MiniGame.h"

namespace mirrowen {

PlayManager::PlayManager(Game& game, const JourneyPlan& plan)
    : game_(game), plan_(plan), next_(drawScene()) {}

// A number equal to the current scene is dropped, not put back, and another is drawn. This happens
// when a fresh bag holds the scene just played. The plan therefore needs two different numbers.
int PlayManager::drawScene() {
    if (bag_.empty()) {
        for (const SceneRow& row : plan_.scenes) bag_.push_back(row.number);
    }
    const int number = game_.platform.random.take(bag_);
    return number == current_ ? drawScene() : number;
}

void PlayManager::gotoPlay() {
    gotoPlay(next_);
}

void PlayManager::gotoPlay(int number) {
    // Set before the draw, because `drawScene` compares with it.
    current_ = number;
    if (next_ == number) next_ = drawScene();
    game_.platform.scenes.gotoScene(sceneName(plan_.journey, number));
}

void PlayManager::tranPLay(bool skip) {
    Global& global = game_.global;
    if (!global.visit || !global.visit->beginLeadOut(skip)) return;
    auto& scene = dynamic_cast<MiniGame&>(*game_.platform.scenes.current());
    if (game_.presetControls) game_.presetControls->removeControls();
    if (skip) {
        leave(scene);
        return;
    }

    game_.zubi.getZubi().correct();
    const Ms praise = game_.zubi.playTrue();
    // The timers belong to the scene, so leaving it cancels them before this reference could go
    // stale.
    const Callback goOn = [this, &scene] { leave(scene); };
    if (global.countComplete >= global.cWin) {
        global.countComplete = 0;
        global.after(scene, praise + 300ms, [this, goOn] { game_.zubi.showMap(goOn); });
    } else {
        global.after(scene, praise, goOn);
    }
}

void PlayManager::leave(MiniGame& scene) {
    libAnimation::hide(scene.title);
    // `hideEff` starts the exit at once, and its return value delays the slide.
    game_.global.after(scene, scene.hideEff(), [this, &scene] {
        scene.zubi.run();
        scene.view.animateBy({.x = -config::stageSize.width,
                              .time = 2500ms,
                              .onComplete = scene.visit.guard([this] { gotoPlay(); })});
    });
}

void PlayManager::autoPlay() const {
    game_.global.autoPlay();
}

void PlayManager::clearAudio(std::vector<Playback>& playing) const {
    for (const Playback playback : playing) game_.platform.audio.stop(playback);
    playing.clear();
}

void PlayManager::cancelAllTransitions(std::vector<TweenHandle>& animations) {
    for (const TweenHandle& animation : animations) animation.cancel();
    animations.clear();
}

}  // namespace mirrowen
