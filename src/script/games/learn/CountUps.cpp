/*
 * Plays two scenes in which one tap on a big numeral sets off a complete count from 1 up to it.
 * Both build their row with addRow, whose numerals stay hidden until playInTurn drops them in one
 * after another. countUp starts the whole sequence at once and returns the time at which it ends.
 * The tap handler and autoPlay both call it, and add their own ending to that time.
 */
#include "script/games/learn/CountUps.h"

#include "script/class/gfunc.h"
#include "script/games/Creature.h"
#include "script/games/learn/Numeral.h"
#include "script/journey/MiniGame.h"

namespace mirrowen {
namespace {

/// Lines up the numerals from 1 to `last`, and centres their group on them.
std::vector<Numeral*> addRow(Group& row, Global& global, int last, double scale) {
    std::vector<Numeral*> numerals = addNumerals(row, global, last, {.scale = scale});
    double x = 0;
    // The first numeral lands at 80 and the tenth at 800. The offset at the left does not matter,
    // because the group is centred on its children afterwards.
    for (Numeral* numeral : numerals) numeral->x = x += 80;
    row.centreOnChildren();
    return numerals;
}

class CloudCountUp final : public MiniGame {
public:
    explicit CloudCountUp(const Setup& setup)
        : MiniGame(setup),
          cloud(gObj.addGroup({.x = 400, .y = 370})),
          m1(cloud.addImage("image/vat/may2_1.png", {.scale = 0.8})),
          number(addPicture(cloud, Kind::number, "10", {.scale = 0.65})),
          m2(cloud.addImage("image/vat/may2_2.png", {.scale = 0.8})) {
        // Lifts the 10 by half its height, so that its lower edge comes to where its middle was: a
        // height of 130 moves it up by 65.
        number.y -= number.contentHeight() / 2;
        Group& gNum = gObj.addGroup({.x = 400, .y = 60});
        gNum.anchorY = 0;
        arrNum = addRow(gNum, global, 10, 0.3);
        onFirstTap(cloud, [this] { solve(countUp()); });
    }

private:
    void showEff() override {
        libAnimation::show(cloud, {.name = rightAlpha, .time = 700ms, .len = 300});
        startPlayAfter(800ms, [this] { handOver(std::vector{&cloud}, selectOnce(FocusView::fade)); });
    }

    Ms autoPlay() override {
        // Taps are shut off first, or a late one would start a second count over this one.
        cloud.touch = nullptr;
        return leaveAfter(countUp());
    }

    /// Returns when the praise is due.
    Ms countUp() {
        const Numeral& ten = *arrNum.back();
        libAnimation::effect(number);
        // The big 10 is a mere picture, so the hidden small 10 lends it its voice before the row
        // begins. The result is when the last numeral has been said; taking off that numeral's own
        // length gives the moment it drops in. If counted is 7000 ms and the 10 lasts 600 ms, the
        // cloud leaves at 6400 ms.
        const Ms counted = playInTurn(arrNum, &Numeral::dropIn, &Numeral::getTime, ten.say());
        // The big 10 goes as the small one comes.
        after(counted - ten.getTime(), [this] {
            libAnimation::hide(number, {.name = topAlpha});
            libAnimation::hide(m1);
            libAnimation::hide(m2);
        });
        return counted + 200ms;
    }

    Group& cloud;
    Image& m1;  // the back of the cloud
    Node& number;
    Image& m2;  // its front
    std::vector<Numeral*> arrNum;
};

class CreatureCountUp final : public MiniGame {
public:
    explicit CreatureCountUp(const Setup& setup)
        : MiniGame(setup),
          creature(gObj.add<Creature>(global, Kind::number, std::to_string(random.between(5, 10)))),
          gNum(gObj.addGroup({.x = 400, .y = 130})),
          arr(addRow(gNum, global, std::stoi(creature.name), 0.28)) {
        extendTitle(creature.name, creature.sound);
        creature.place({.x = 500, .y = 310, .scale = 0.7});
        onFirstTap(creature, [this] {
            const Ms counted = countUp();
            // The praise is marked 100 ms after the last number and the scene leaves 200 ms later,
            // but only if markSolved returns true.
            if (markSolved(counted + 100ms)) leaveAfter(counted + 300ms);
        });
    }

private:
    void showEff() override {
        const auto bob = [this] { gfunc::songEff(creature); };
        libAnimation::show(creature, {.name = rightAlpha, .time = 400ms, .len = 100, .onComplete = bob});
        startPlayAfter(500ms,
                       [this] { handOver(std::vector{&creature}, selectOnce(FocusView::none), 200ms); });
    }

    Ms hideEff() override {
        libAnimation::hide(gNum, {.name = topAlpha});
        libAnimation::hide(creature, {.name = rightAlpha});
        return 400ms;
    }

    Ms autoPlay() override {
        creature.touch = nullptr;
        return leaveAfter(countUp() + 300ms);
    }

    /// Returns when the last number has been said.
    Ms countUp() {
        libAnimation::effect(creature.obj);
        // The creature names its number first, and the 1 follows 100 ms after that.
        const Ms counted = playInTurn(arr, &Numeral::dropIn, &Numeral::getTime, creature.say() + 100ms);
        after(counted - arr.back()->getTime(), [this] { libAnimation::effect(creature.obj); });
        return counted;
    }

    // The order of these members matters: arr is filled last, because its length is read from the
    // creature's name and its numerals go into gNum.
    Creature& creature;
    Group& gNum;
    const std::vector<Numeral*> arr;
};

}  // namespace

Design cloudCountUp() {
    return design<CloudCountUp>();
}

Design creatureCountUp() {
    return design<CreatureCountUp>();
}

}  // namespace mirrowen
