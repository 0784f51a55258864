/*
 * Names three letters or numbers, each of which then jumps from the ground to the top of its tree
 * stump. Stumps draws the names, spaces the items and counts the taps, while Stump keeps the two
 * pictures and their timing. Only the item's picture is the tap target, and it is also the part
 * that moves. A tap and autoPlay both run Stump::play.
 */
#include "script/games/hear/Stumps.h"

#include "script/games/Item.h"
#include "script/journey/MiniGame.h"

namespace mirrowen {
namespace {

class Stump final : public Item {
public:
    Stump(Platform& platform, Global& global, Kind kind, const std::string& name, double column)
        : Item(platform, global, kind, name),
          cay(addImage("image/vat/goccay1.png", {.x = column, .y = 220, .scale = 0.8, .alpha = 0})),
          num(addPicture(*this, kind, name, {.x = column, .y = 300, .scale = 0.5, .alpha = 0})) {}

    void show() {
        // Each stump takes between 300 and 500 ms, so they arrive unevenly, and its item follows
        // only once the stump is there.
        libAnimation::show(cay, {.name = topAlpha,
                                 .time = 200ms + 10ms * platform().random.between(10, 30),
                                 .onComplete = [this] { libAnimation::show(num, {.name = topAlpha}); }});
    }

    /// The item hops up when it has been named.
    Ms play() {
        num.touch = nullptr;
        libAnimation::effect(num);
        // The stump stands at y 220, so the item rises from 300 to 147 and shrinks from 0.5 to 0.4
        // on the way.
        after(sound.duration(), [this] { num.animate({.y = cay.y - 73, .scale = 0.4, .time = 500ms}); });
        return say();
    }

    // Covers the 500 ms hop and a pause of 100 ms.
    Ms getTime() const { return sound.duration() + 600ms; }
    Node& target() override { return num; }

private:
    Image& cay;  // the tree's stump
    Node& num;   // the item's picture
};

class Stumps final : public MiniGame {
public:
    Stumps(const Setup& setup, const StumpContent& content) : MiniGame(setup) {
        double column = 100;
        for (const std::string& name : drawLesson(global.*content.pool, content.kind, 3)) {
            // The columns come to x 300, 500 and 700.
            auto& stump = gObj.add<Stump>(global, content.kind, name, column += 200);
            arrCay.push_back(&stump);
            onFirstTap(stump.target(), [this, &stump] {
                const Ms spoken = stump.play();
                if (++count == 3) solve(spoken + 800ms);
            });
        }
    }

private:
    void showEff() override {
        for (Stump* stump : arrCay) stump->show();
        startPlayAfter(500ms, [this] { handOver(targetsOf(arrCay), selectOnce(FocusView::zoom2), 200ms); });
    }

    Ms hideEff() override {
        // Named items stay on top of their stumps; only those still on the ground are hidden.
        for (Stump* stump : untapped(arrCay)) libAnimation::hide(stump->target(), {.name = topAlpha});
        return 350ms;
    }

    Ms autoPlay() override { return leaveAfter(playInTurn(untapped(arrCay), &Stump::play, &Stump::getTime)); }

    std::vector<Stump*> arrCay;
};

}  // namespace

Design stumps(const StumpContent& content) {
    return design<Stumps>(content);
}

}  // namespace mirrowen
