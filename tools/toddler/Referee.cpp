#include "toddler/Referee.h"

#include <algorithm>

namespace mirrowen {
namespace {

constexpr Ms slideTime = 2500ms;

/// Far above what any screen needs: beyond these, something piles up.
constexpr int mostObjects = 1500;
constexpr int mostTweensAndTimers = 1000;

}  // namespace

void Referee::watch() {
    for (const Harness::Event& event : harness_.events) {
        if (event.what == "scene") changeScene(event.text);
        if (event.what != "sound") continue;
        if (event.text.find("zubi/true/") != std::string::npos)
            require(++stay_.praises == 1, "praised twice");
    }
    harness_.events.clear();

    const int count = harness_.game.global.countComplete;
    if (count > count_) {
        stay_.counts += count - count_;
        ++tally_.solves;
        require(stay_.counts == 1, "counted twice");
        require(stay_.cheers == 0 && !stay_.slideBegan, "counted while it was being left");
    }
    if (count < count_ && isInMiniGame()) ++tally_.rewards;
    count_ = count;

    if (isInMiniGame()) watchMiniGame();
}

void Referee::watchMiniGame() {
    // Without sounds, the cheer is all there is to tell the praise by.
    const bool isCheering = harness_.game.zubi.getCurrent().zubi->sequence() == "correct";
    if (isCheering && !stay_.isCheering) {
        require(++stay_.cheers == 1, "cheered twice");
        require(!stay_.slideBegan, "praised while it was being left");
    }
    stay_.isCheering = isCheering;

    // A second way out shows as a slide that jumps or changes its pace, or as a mascot that drives home in
    // it.
    const double slid = -harness_.platform.scenes.current()->view.x / config::stageSize.width;
    if (slid == 0) return;
    const Ms began = harness_.now() - slid * slideTime;
    require(std::chrono::abs(began - stay_.slideBegan.value_or(began)) < 1ms, "left twice");
    require(harness_.game.zubi.getCurrent().xScale > 0, "left for the menu and the next scene at once");
    stay_.slideBegan = began;
}

void Referee::changeScene(const std::string& next) {
    if (next.starts_with("script.play")) {
        ++tally_.visits;
        const bool hasSlid = stay_.slideBegan && harness_.now() - *stay_.slideBegan > slideTime - frame_;
        require(hasSlid || stay_.scene.starts_with("script.menu"), "went to " + next + " out of turn");
    }
    const Platform& platform = harness_.platform;
    require(platform.root.descendants() < mostObjects, "objects pile up");
    require(platform.tweens.count() + platform.timers.count() < mostTweensAndTimers,
            "tweens or timers pile up");
    tally_.scenes.insert(next);
    stay_ = {.scene = next,
             .isCheering = true};  // a cheer that was cut off by the change is not this scene's
}

bool Referee::areGiftsOffered() const {
    return std::ranges::count(Harness::objectsIn(harness_.game.zubi.get()), "image/g1.png",
                              &Harness::Object::name) > 0;
}

void Referee::require(bool kept, const std::string& fault) const {
    if (!kept) throw Foul(stay_.scene + ": " + fault);
}

}  // namespace mirrowen
