/*
 * Plays a memory game with three cards, two of which share a name. The cards are shown briefly and
 * then covered; the first tap is remembered in `tpl`, and the second locks the input until `judge`
 * has compared the names. A match removes the odd card and solves the game, while a mismatch
 * covers both and offers them again.
 */
#include "script/games/match/MemoryPairs.h"

#include "script/games/CloudBoard.h"
#include "script/games/FlipCard.h"
#include "script/games/match/MatchGame.h"

namespace mirrowen {
namespace {

class MemoryPairs final : public MatchGame {
public:
    MemoryPairs(const Setup& setup, Kind kind) : MatchGame(setup), kind(kind) {
        const bool shapes = kind == Kind::shape;
        const Names& choice = shapes ? plainShapes : fruitsOrAnimals(random);
        const Names names = random.sample(choice, 2);
        // One tint for all three cards, so that colour does not give the twins away.
        const Color tint = random.pick(Global::tints()).color;
        std::vector<double> places{310, 470, 630};
        // The twins come first and the odd card last. `judge` and `autoPlay` rely on this order
        // through `arr[0]`, `arr[1]` and `arr.back()`; only the places are random.
        for (const std::string& name : {names[0], names[0], names[1]}) {
            auto& card = gObj.add<FlipCard>(global, kind, name, "image/vat/the21.png", shapes ? 0.6 : 0.7);
            if (shapes) card.obj.setFillColor(tint);
            card.the2.alpha = 0;
            card.place({.x = random.take(places), .y = 240, .alpha = 0});
            arr.push_back(&card);
            offer(card);
        }
    }

private:
    void offer(FlipCard& card) {
        // The handler works once per offer, so an open card cannot be tapped again and become its
        // own partner.
        onFirstTap(card, [this, &card] {
            const Ms spoken = card.mo();
            if (!tpl) {
                tpl = &card;
                return;
            }
            // Keeps a third card closed while the second name is heard and the pair stays visible
            // for another 600ms.
            lockInput();
            after(spoken + 600ms, [this, &card] { judge(card); });
        });
    }

    void judge(FlipCard& second) {
        if (!visit.isOpen()) return;  // the control bar was quicker
        if (second.name == tpl->name) {
            libAnimation::hide(*arr.back(), {.name = topAlpha});
            for (FlipCard* card : {tpl, &second}) libAnimation::effect(*card);
            solve(second.say() + 300ms);
            return;
        }
        for (FlipCard* card : {tpl, &second}) {
            card->dong();
            // The first taps are used up, so both cards need a new offer before the input is
            // unlocked.
            offer(*card);
        }
        tpl = nullptr;
        unlockInput();
    }

    void showBriefly(FlipCard& card) {
        const auto cover = [&card] {
            if (card.touch) card.dong();  // a quick child may have opened it by now
        };
        libAnimation::show(card, {.name = fromSmall, .onComplete = [this, cover] { after(800ms, cover); }});
    }

    void showEff() override {
        board.show([this] {
            for (FlipCard* card : arr) showBriefly(*card);
        });
        startPlayAfter(1300ms, [this] { handOver(leftToRight(arr), {.typeView = FocusView::zoom2}, 200ms); });
    }

    Ms hideEff() override { return liftItemsAway(); }

    Ms autoPlay() override {
        libAnimation::hide(*arr.back(), {.name = topAlpha});
        // The odd card may be the one that was open when the automatic play began.
        if (tpl == arr.back()) tpl->dong();
        for (FlipCard* card : {arr[0], arr[1]}) {
            // A twin that is already open stays as it is. The two open together, so the time of a
            // single name is enough below.
            if (card != tpl) card->mo();
        }
        return leaveAfter(arr[0]->sound.duration() + 700ms);
    }

    void destroy() override {
        if (kind == Kind::shape) platform.console.log("Destroy play1/16");
    }

    const Kind kind;
    CloudBoard board{gObj, "image/vat/bang1.png"};
    std::vector<FlipCard*> arr;  // the twins, then the odd card
    FlipCard* tpl = nullptr;     // the first card of this attempt
};

}  // namespace

Design memoryPairs(Kind kind) {
    return design<MemoryPairs>(kind);
}

}  // namespace mirrowen
