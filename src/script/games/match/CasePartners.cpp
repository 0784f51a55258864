#include "script/games/match/CasePartners.h"

#include "script/games/match/Piece.h"

namespace mirrowen {
namespace {

class CasePartners final : public MatchGame {
public:
    explicit CasePartners(const Setup& setup) : MatchGame(setup) {
        const Names letters = global.play1_9.draw(2);
        for (int i = 0; i < 2; ++i) {
            const std::string& name = letters[i];
            const Placement cloud{.x = 340.0 + 280 * i, .y = 400, .scale = 0.7, .alpha = 0};
            Pair& pair = arr[i];
            pair.upper = &addPiece(gObj, global, Kind::letter, name, "image/alphabet/hoa/" + name + ".png",
                                   {.x = 250.0 + 300 * i, .y = bang.y + 37, .scale = 0.5, .alpha = 0});
            pair.may1 = &gObj.addImage("image/vat/may2_1.png", cloud);
            pair.lower = &addPiece(gObj, global, Kind::letter, name, "image/alphabet/thuong/" + name + ".png",
                                   {.x = cloud.x, .y = 335, .scale = 0.48, .alpha = 0});
            pair.may2 = &gObj.addImage("image/vat/may2_2.png", cloud);
            pair.upper->answerTouches();
            onTap(*pair.lower, [this, &pair] {
                const Ms spoken = take(pair);
                if (++count == 2) solve(spoken + 400ms);
            });
        }
    }

private:
    struct Pair {
        Piece* upper;
        Piece* lower;
        Node* may1;
        Node* may2;

        void sinkCloud() const {
            for (Node* half : {may1, may2}) libAnimation::hide(*half, {.name = bottomAlpha});
        }

        void join() const {
            const Rect partner = upper->toParent().apply(upper->extent());
            lower->animate({.x = partner.right + lower->contentWidth() / 2 - 50,
                            .y = partner.bottom - lower->contentHeight() / 2,
                            .time = 200ms});
            upper->animateBy({.x = -50, .time = 200ms});
            sinkCloud();
        }
    };

    Ms take(Pair& pair) {
        pair.lower->touch = nullptr;
        after(pair.lower->sound.duration(), [&pair] { pair.join(); });
        return pair.lower->announce();
    }

    std::vector<Pair*> waiting() {
        std::vector<Pair*> pairs;
        for (Pair& pair : arr) {
            if (pair.lower->touch) pairs.push_back(&pair);
        }
        return pairs;
    }

    void showEff() override {
        libAnimation::show(
            bang, {.name = topAlpha, .len = 100, .onComplete = [this] {
                       for (const Pair& pair : arr) {
                           const auto raiseCloud = [&pair] {
                               for (Node* part : std::array<Node*, 3>{pair.may1, pair.lower, pair.may2})
                                   libAnimation::show(*part, {.name = bottomAlpha});
                           };
                           libAnimation::show(*pair.upper, {.name = fromSmall, .onComplete = raiseCloud});
                       }
                   }});
        startPlayAfter(1000ms, [this] {
            handOver(std::vector{arr[0].lower, arr[1].lower}, selectOnce(FocusView::zoom2));
        });
    }

    Ms hideEff() override {
        for (const Pair* pair : waiting()) {
            libAnimation::hide(*pair->lower, {.name = topAlpha});
            pair->sinkCloud();
        }
        return 300ms;
    }

    Ms autoPlay() override {
        const auto timeOf = [](const Pair& pair) { return pair.lower->sound.duration() + 500ms; };
        return leaveAfter(playInTurn(
            waiting(), [this](Pair& pair) { take(pair); }, timeOf));
    }

    Image& bang = addHangingBoard(25);
    std::array<Pair, 2> arr;
};

}  // namespace

Design casePartners() {
    return design<CasePartners>();
}

}  // namespace mirrowen
