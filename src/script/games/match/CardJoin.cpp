#include "script/games/match/CardJoin.h"

#include "script/games/match/Piece.h"

namespace mirrowen {
namespace {

class Numeral final : public Item {
public:
    Numeral(Platform& platform, Global& global, const std::string& name, Image& over)
        : Item(platform, global, Kind::number, name), over(over) {
        addImage("image/vat/" + name + ".png");
    }

    Ms join(Easing upperEasing) {
        touch = over.touch = nullptr;
        animateBy({.y = -23, .time = 200ms});
        over.animateBy({.y = 23, .time = 200ms, .easing = upperEasing});
        return say();
    }

    Image& over;  ///< the card above it
};

class CardJoin final : public MatchGame {
public:
    CardJoin(const Setup& setup, const Names& sets, int focusRow) : MatchGame(setup), focusRow(focusRow) {
        const std::string set = random.pick(sets);
        double x = 190;
        for (const std::string& name : random.sample(oneToNine(), 3)) {
            x += 150;
            Image& over = gObj.addImage("image/vat/" + set + name + ".png",
                                        {.x = x, .y = 140, .scale = 0.6, .alpha = 0});
            auto& card = gObj.add<Numeral>(global, name, over);
            card.place({.x = x, .y = 270, .scale = 0.6, .alpha = 0});
            over.toFront();
            arr.push_back(&card);
            onTap(card, [this, &card] { tapped(card, Easing::linear); });
            onTap(over, [this, &card] { tapped(card, Easing::inOutExpo); });
        }
    }

private:
    void tapped(Numeral& card, Easing upperEasing) {
        const Ms spoken = card.join(upperEasing);
        if (++count == 3) solve(spoken + 200ms);
    }

    void showEff() override {
        libAnimation::show(bang, {.name = topAlpha, .len = 80});
        libAnimation::show(bang1, {.name = topAlpha, .len = 80, .onComplete = [this] {
                                       for (Numeral* card : arr) {
                                           libAnimation::show(*card, {.name = topAlpha});
                                           libAnimation::show(card->over, {.name = bottomAlpha});
                                       }
                                   }});
        startPlayAfter(500ms, [this] { handOver(arr, selectOnce(FocusView::zoom2, focusRow), 200ms); });
    }

    Ms autoPlay() override {
        return leaveAfter(playInTurn(
                              untapped(arr), [](Numeral& card) { card.join(Easing::linear); }, nameAnd(0ms)) +
                          200ms);
    }

    Image& bang = gObj.addImage("image/vat/bang6.png", {.x = 490, .y = 230});
    Image& bang1 = gObj.addImage("image/vat/bang6_1.png", {.x = 490, .y = 230});
    std::vector<Numeral*> arr;
    int focusRow;
};

}  // namespace

Design cardJoin(const Names& sets, int focusRow) {
    return design<CardJoin>(sets, focusRow);
}

}  // namespace mirrowen
