#include "script/class/zubi.h"

namespace mirrowen {
namespace {

std::vector<Sound> openAll(const Global& global, const std::string& folder, const Names& names) {
    std::vector<Sound> sounds;
    for (const std::string& name : names) sounds.push_back(global.openSound(folder + name));
    return sounds;
}

}  // namespace

Zubi::Zubi(Global& global)
    : global_(global),
      layer_(global.platform.stage.addGroup()),
      behindVehicles_(layer_.addGroup()),
      praise_(openAll(global, "zubi/true/",
                      {"allright", "amazing", "awesome", "congratulations", "excellent", "fantastic",
                       "terrific", "youdidit", "youarethebest"})),
      tryAgain_(openAll(global, "zubi/false/", {"ohitisnotthisone", "pleasetryagain", "tryanotherone"})),
      mapSounds_{global.openSound("zubi/fullmap"), global.openSound("zubi/fast"),
                 global.openSound("zubi/map2"), global.openSound("zubi/yay")} {
    for (const Journey journey : allJourneys) {
        vehicles_.push_back(&newZubi(layer_, journey));
        vehicles_.back()->place({.x = 200, .y = 240, .alpha = 0});
    }
}

Vehicle& Zubi::getZubi(std::optional<Journey> journey) {
    Vehicle& shown = journey ? *vehicles_[indexOf(*journey)] : getCurrent();
    for (Vehicle* vehicle : vehicles_) vehicle->alpha = vehicle == &shown ? 1 : 0;
    return shown;
}

void Zubi::hide() {
    for (Vehicle* vehicle : vehicles_) {
        vehicle->alpha = 0;
        vehicle->stopAnimations();
    }
}

Ms Zubi::play(const std::vector<Sound>& clips, std::optional<int> number) {
    const Sound& clip = number ? clips.at(*number - 1) : global_.platform.random.pick(clips);
    global_.platform.audio.play(clip);
    return clip.duration();
}

void Zubi::showMap(Callback onDone) {
    hideMap();
    // Only the first map of a run is put together before the child's eyes.
    map_ = layer_.add<RewardMap>(global_, mapSounds_, behindVehicles_, std::exchange(firstMap_, false),
                                 std::move(onDone));
}

void Zubi::hideMap() {
    if (map_) map_->remove();
}

}  // namespace mirrowen
