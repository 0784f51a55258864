/*
 * Releases balloons on a timer and counts the ones that are popped. release sends a balloon up,
 * makes it tappable and later moves the focus to it; pop bursts it and swaps the numeral shown.
 * count is the index of the next numeral, so the tenth pop uses up num and ends the game. The
 * timer has to be cancelled on each way out: the last pop, auto-play and the exit.
 */
#include "script/games/learn/RisingBalloons.h"

#include "script/games/learn/Numeral.h"
#include "script/journey/MiniGame.h"

namespace mirrowen {
namespace {

class RisingBalloon final : public Group {
public:
    explicit RisingBalloon(Platform& platform)
        : Group(platform),
          string(addImage("image/balloon/day.png", {.x = 5, .y = 190, .scale = 0.8})),
          body(addImage("image/balloon/b" + std::to_string(platform.random.between(1, 7)) + ".png")),
          burst(addImage("image/balloon/no1.png", {.alpha = 0})) {
        centreOnChildren();
        setScale(0.6);
    }

    /// From below the stage to above it, where it is removed.
    void rise() {
        const double half = contentHeight() / 2;
        // x is a multiple of 10 from 300 to 700. Half the height is added below and above the
        // stage, so the balloon starts and ends just out of sight.
        moveTo(10 * platform().random.between(30, 70), config::stageSize.height + half);
        animate({.y = -half, .time = 5000ms, .onComplete = [this] { remove(); }});
    }

    /// Bursts (no).
    void no() {
        // Only the pictures vanish. The group itself keeps rising, unseen, until rise removes it
        // at the top.
        string.alpha = 0;
        body.alpha = 0;
        libAnimation::show(burst,
                           {.name = fromSmall, .time = 100ms, .onComplete = [this] { burst.alpha = 0; }});
    }

private:
    Image& string;
    Image& body;
    Image& burst;
};

class RisingBalloons final : public MiniGame {
public:
    explicit RisingBalloons(const Setup& setup)
        : MiniGame(setup),
          num(addNumerals(gObj, global, 10, {.x = 100, .y = 180, .scale = 0.5})),
          inFlight(gObj.addGroup()) {}

private:
    static constexpr Ms interval = 1200ms;

    void showEff() override {
        startPlayAfter(500ms, [this] {
            release(true);
            // A flight lasts 5000 ms, so up to five balloons are up together: those released at 0,
            // 1200, 2400, 3600 and 4800 ms.
            timerId = every(interval, [this](int) { release(false); });
        });
    }

    Ms hideEff() override {
        timerId.cancel();
        return MiniGame::hideEff();
    }

    /// There is no rest to count, so it only ends the scene.
    Ms autoPlay() override {
        timerId.cancel();
        return leaveAfter(100ms);
    }

    void release(bool isFirst) {
        auto& balloon = inFlight.add<RisingBalloon>();
        balloon.rise();
        onFirstTap(balloon, [this, &balloon] { pop(balloon); });
        global.after(balloon, interval, [this, &balloon, isFirst] {
            // An open drop-down keeps the focus.
            if (isFirst || !game.control.getMenuStatus())
                handOver(std::vector{&balloon}, selectOnce(FocusView::zoom2));
        });
    }

    void pop(RisingBalloon& balloon) {
        balloon.no();
        if (count > 0) libAnimation::hide(*num[count - 1], {.name = bottomAlpha});
        const Ms spoken = num[count++]->dropIn();
        if (count < std::ssize(num)) return;

        timerId.cancel();
        // Balloons still in the air must stop taking taps, since another pop would read num[10],
        // past the last numeral.
        for (const auto& other : inFlight.children()) other->touch = nullptr;
        after(spoken + 500ms, [this] { liftItemsAway(); });
        solve(spoken + 1100ms);
    }

    std::vector<Numeral*> num;
    Group& inFlight;
    TimerHandle timerId;  // releases the balloons
};

}  // namespace

Design risingBalloons() {
    return design<RisingBalloons>();
}

}  // namespace mirrowen
