#pragma once

#include "script/games/Content.h"

namespace mirrowen {

/// Something in a mini-game that has a name, and can say it. A design derives its own items from it.
class Item : public Group {
public:
    Item(Platform& platform, Global& global, const std::string& folder, const std::string& name)
        : Group(platform), name(name), sound(global.loadSound(folder, name)), global(global) {}
    Item(Platform& platform, Global& global, Kind kind, const std::string& name)
        : Item(platform, global, soundFolder(kind), name) {}

    /// Says the name, and returns how long that takes.
    Ms say() const {
        platform().audio.play(sound);
        return sound.duration();
    }

    /// What the child taps: the whole item, unless a design says otherwise.
    virtual Node& target() { return *this; }

    const std::string name;
    const Sound sound;

protected:
    /// Ends with the scene, or with this item.
    TimerHandle after(Ms delay, Callback action) { return global.after(*this, delay, std::move(action)); }

    Global& global;
};

/// The items whose targets still wait for their tap.
template <class T>
std::vector<T*> untapped(std::vector<T*> items) {
    std::erase_if(items, [](T* item) { return !item->target().touch; });
    return items;
}

template <class T>
std::vector<Node*> targetsOf(const std::vector<T*>& items) {
    std::vector<Node*> targets;
    for (T* item : items) targets.push_back(&item->target());
    return targets;
}

}  // namespace mirrowen
