#pragma once

#include "script/games/Item.h"
#include "script/lib/libAnimation.h"

namespace mirrowen {

/// A number in a count: hidden until its turn.
class Numeral final : public Item {
public:
    Numeral(Platform& platform, Global& global, int number)
        : Item(platform, global, Kind::number, std::to_string(number)) {
        addPicture(*this, Kind::number, name);
        alpha = 0;
    }

    /// Comes down into its place and says its number.
    Ms dropIn() {
        libAnimation::show(*this, {.name = topAlpha});
        return say();
    }

    Ms getTime() const { return sound.duration(); }
};

/// The numerals from 1 to `last`, all in one place.
inline std::vector<Numeral*> addNumerals(Group& parent, Global& global, int last,
                                         const Placement& placement) {
    std::vector<Numeral*> numerals;
    for (int number = 1; number <= last; ++number) {
        auto& numeral = parent.add<Numeral>(global, number);
        numeral.moveTo(placement.x, placement.y);
        numeral.setScale(placement.scale);
        numerals.push_back(&numeral);
    }
    return numerals;
}

}  // namespace mirrowen
