#pragma once

#include "script/class/RewardMap.h"
#include "script/class/Vehicle.h"

namespace mirrowen {

/// The mascot. Its layer lies in front of every scene, so that it stays in place while they slide past.
class Zubi {
public:
    explicit Zubi(Global& global);

    /// A vehicle of the caller's own.
    static Vehicle& newZubi(Group& parent, Journey journey) { return parent.add<Vehicle>(journey); }

    /// Shows the vehicle of this journey (left out, of the current one), and hides the others.
    Vehicle& getZubi(std::optional<Journey> journey = {});
    Vehicle& getCurrent() const { return *vehicles_[indexOf(global_.view.value())]; }
    void hide();
    Group& get() const { return layer_; }

    /// Plays praise 1 to 9, or any, and says how long it lasts.
    Ms playTrue(std::optional<int> number = {}) { return play(praise_, number); }
    /// The same for "try again" 1 to 3.
    Ms playFalse(std::optional<int> number = {}) { return play(tryAgain_, number); }

    void showMap(Callback onDone);
    /// Ends a running reward map without its `onDone`.
    void hideMap();

private:
    Ms play(const std::vector<Sound>& clips, std::optional<int> number);

    Global& global_;
    Group& layer_;
    Group& behindVehicles_;
    std::vector<Vehicle*> vehicles_;
    std::vector<Sound> praise_;
    std::vector<Sound> tryAgain_;
    RewardMap::Sounds mapSounds_;
    Handle<RewardMap> map_;
    bool firstMap_ = true;
};

}  // namespace mirrowen
