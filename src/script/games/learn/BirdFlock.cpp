/*
 * Builds a flock in rows of three and registers each bird with CountingGame, which then runs the
 * taps, the numerals and the auto-play. showEff brings the birds in before play starts, and
 * hideEff takes the group out as a whole. finish and autoPlay are overridden so that the final
 * numeral is not hidden on its own.
 */
#include "script/games/learn/BirdFlock.h"

#include "script/games/Bird.h"
#include "script/games/learn/Block.h"
#include "script/games/learn/CountingGame.h"

namespace mirrowen {
namespace {

/// Its last numeral stays, and slides away with the scene.
class BirdFlock final : public CountingGame {
public:
    explicit BirdFlock(const Setup& setup) : CountingGame(setup), gchim(gObj.addGroup({.x = 490, .y = 320})) {
        const int num = 3 * random.between(1, 3);
        for (int i = 0; i < num; ++i) {
            auto& bird = gchim.add<Bird>();
            bird.setScale(0.7);
            bird.play();
            addCounted(bird, [&bird] { libAnimation::hide(bird, {.name = topAlpha}); });
        }
        // Has to follow setScale, since the steps between columns and rows are computed from each
        // child's scaled size.
        layOutInThrees(gchim, {15, 5});
        addCount({.x = 80, .y = 160, .scale = 0.5});
    }

private:
    void showEff() override {
        for (Node* bird : objects())
            libAnimation::show(*bird, {.name = bottomAlpha, .time = 900ms, .len = 100});
        startPlayAfter(1000ms, [this] { handOver(objects(), selectOnce(FocusView::lineChoice)); });
    }

    Ms hideEff() override {
        libAnimation::hide(gchim);
        return 300ms;
    }

    void finish(Ms spoken) override { solve(spoken); }
    Ms autoPlay() override { return leaveAfter(countTheRest()); }

    Group& gchim;  // the birds (chim)
};

}  // namespace

Design birdFlock() {
    return design<BirdFlock>();
}

}  // namespace mirrowen
