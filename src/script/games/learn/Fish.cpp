/*
 * Puts rows of Sinker fish into one group, so that a single movement brings them all in, and
 * leaves the taps and numerals to CountingGame. Play starts when the 1300 ms swim is over. A
 * counted fish sinks through its reaction, and the exit sends the uncounted ones down the same
 * way.
 */
#include "script/games/learn/Fish.h"

#include "script/class/gfunc.h"
#include "script/games/learn/Block.h"
#include "script/games/learn/CountingGame.h"
#include "script/games/learn/Sinker.h"

namespace mirrowen {
namespace {

class Fish final : public CountingGame {
public:
    explicit Fish(const Setup& setup) : CountingGame(setup), gCa(gObj.addGroup({.x = 500, .y = 310})) {
        const int num = 3 * random.between(2, 3);
        for (int i = 0; i < num; ++i) {
            auto& fish =
                gCa.add<Sinker>("image/vat/ca1.png", Waterline{"image/vat/mask_ca1.png", -20, {-5, 20}});
            addCounted(fish, [&fish] { fish.hide(); });
        }
        layOutInThrees(gCa, {5, 5});
        for (Node* fish : objects()) gfunc::songEff(*fish);
        addCount({.x = 150, .y = 140, .scale = 0.7});
    }

private:
    void showEff() override {
        // The shift and the animation cancel out, so the group ends where the layout put it.
        gCa.x += 700;
        gCa.animateBy({.x = -700, .time = 1300ms, .easing = Easing::inOutQuad});
        startPlayAfter(1300ms, [this] { handOver(objects(), selectOnce(FocusView::lineChoice, 3), 200ms); });
    }

    Ms hideEff() override {
        dismissTheRest();
        // Outlasts the 600 ms that a Sinker takes to go under.
        return 800ms;
    }

    Group& gCa;  // the fish (ca)
};

}  // namespace

Design fish() {
    return design<Fish>();
}

}  // namespace mirrowen
