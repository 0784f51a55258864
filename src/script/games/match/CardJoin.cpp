/*
 * Shows three columns of two cards on an easel, and lets the halves of a column slide together
 * when either is tapped. The lower card holds a pointer to the upper one and moves both, so the
 * game keeps only the lower cards in its list. The third join solves the game, while the automatic
 * play joins what is left, one card after the other.
 */
#include "script/games/match/CardJoin.h"

#include "script/games/Easel.h"
#include "script/games/match/MatchGame.h"

namespace mirrowen {
namespace {

/// The lower card of a column.
class NumeralCard final : public Item {
public:
    NumeralCard(Platform& platform, Global& global, const std::string& name)
        : Item(platform, global, Kind::number, name) {
        addImage("image/vat/" + name + ".png");
    }

    void show() {
        libAnimation::show(*this, {.name = topAlpha});
        libAnimation::show(*over, {.name = bottomAlpha});
    }

    /// The two cards meet, and the number is said.
    Ms join(Easing upperEasing) {
        // Both halves have a tap handler that leads to this card. If one stayed active, the column
        // could be joined and counted twice.
        touch = over->touch = nullptr;
        // Each half covers 23, so the cards come 46 closer in all.
        animateBy({.y = -23, .time = 200ms});
        over->animateBy({.y = 23, .time = 200ms, .easing = upperEasing});
        return say();
    }

    Image* over = nullptr;  ///< the card above it
};

class CardJoin final : public MatchGame {
public:
    CardJoin(const Setup& setup, const Names& sets, int focusRow) : MatchGame(setup), focusRow(focusRow) {
        const std::string set = random.pick(sets);
        double x = 190;
        for (const std::string& name : random.sample(oneToNine(), 3)) {
            auto& card = gObj.add<NumeralCard>(global, name);
            // `x` grows before it is used, which gives columns at 340, 490 and 640, centred on the
            // easel's 490.
            card.place({.x = x += 150, .y = 270, .scale = 0.6, .alpha = 0});
            card.over = &gObj.addImage("image/vat/" + set + name + ".png",
                                       {.x = x, .y = 140, .scale = 0.6, .alpha = 0});
            arr.push_back(&card);
            onTap(card, [this, &card] { tapped(card, Easing::linear); });
            onTap(*card.over, [this, &card] { tapped(card, Easing::inOutExpo); });
        }
    }

private:
    void tapped(NumeralCard& card, Easing upperEasing) {
        const Ms spoken = card.join(upperEasing);
        // The last name is heard out: 600ms of speech solves the game after 800ms.
        if (++count == 3) solve(spoken + 200ms);
    }

    void showEff() override {
        const auto showCards = [this] {
            for (NumeralCard* card : arr) card->show();
        };
        board.show(showCards, 80);
        startPlayAfter(500ms, [this] { handOver(arr, selectOnce(FocusView::zoom2, focusRow), 200ms); });
    }

    Ms hideEff() override { return liftItemsAway(); }

    Ms autoPlay() override {
        const auto play = [](NumeralCard& card) { card.join(Easing::linear); };
        return leaveAfter(nameInTurn(untapped(arr), play) + 200ms);
    }

    Easel board{gObj, {.x = 490, .y = 230}};
    std::vector<NumeralCard*> arr;
    const int focusRow;
};

}  // namespace

Design cardJoin(const Names& sets, int focusRow) {
    return design<CardJoin>(sets, focusRow);
}

}  // namespace mirrowen
