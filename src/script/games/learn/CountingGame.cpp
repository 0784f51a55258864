/*
 * Runs a count in which the order of counting, not the object, decides the number. addCounted
 * stores each object with its reaction, and addCount then makes one numeral for each stored
 * object. Taps and auto-play both go through countOne, which clears the object's touch handler; a
 * handler still set marks the object as uncounted.
 */
#include "script/games/learn/CountingGame.h"

namespace mirrowen {

void CountingGame::finish(Ms spoken) {
    after(spoken + 300ms, [this] { libAnimation::hide(*num_.back()); });
    solve(spoken + 300ms);
}

Ms CountingGame::autoPlay() {
    const Ms counted = countTheRest();
    after(counted, [this] { libAnimation::hide(*num_.back(), {.name = topAlpha}); });
    return leaveAfter(counted);
}

void CountingGame::addCounted(Node& object, Callback reaction) {
    // The handler keeps a copy of the entry, because a reference into counted_ would dangle once a
    // later call makes the vector grow.
    onFirstTap(object, [this, counted = counted_.emplace_back(Counted{&object, std::move(reaction)})] {
        const Ms spoken = countOne(counted);
        if (count == std::ssize(counted_)) finish(spoken);
    });
}

void CountingGame::addCount(const Placement& placement) {
    num_ = addNumerals(gObj, global, static_cast<int>(counted_.size()), placement);
}

Ms CountingGame::countTheRest() {
    Ms start = 100ms;
    // count moves on only when the delayed steps run, so the timing needs its own iterator. After
    // two taps it begins with the 3 at 100 ms; if that lasts 500 ms, the 4 comes at 600 ms.
    auto numeral = num_.begin() + count;
    for (const Counted& counted : counted_) {
        if (!counted.object->touch) continue;
        after(start, [this, &counted] { countOne(counted); });
        start += (*numeral++)->getTime();
    }
    return start;
}

void CountingGame::dismissTheRest() {
    for (const Counted& counted : counted_) {
        if (counted.object->touch) counted.reaction();
    }
}

std::vector<Node*> CountingGame::objects() const {
    std::vector<Node*> all;
    for (const Counted& counted : counted_) all.push_back(counted.object);
    return all;
}

Ms CountingGame::countOne(const Counted& counted) {
    counted.object->touch = nullptr;
    counted.reaction();
    // With count at 2, the 2 in num_[1] leaves and the 3 in num_[2] drops in.
    if (count > 0) libAnimation::hide(*num_[count - 1], {.name = topAlpha});
    return num_[count++]->dropIn();
}

}  // namespace mirrowen
