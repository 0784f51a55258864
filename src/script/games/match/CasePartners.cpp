/*
 * Pairs two capitals on a hanging board with their lowercase letters, which wait on clouds below.
 * Each lowercase piece refers to its capital and drives the pair: it lets the capital grow in
 * first, then appears itself, and later jumps up beside it. Taps and the automatic play both go
 * through `take`, which says the name before the jump, and the second tapped letter solves the
 * game.
 */
#include "script/games/match/CasePartners.h"

#include "script/games/match/MatchGame.h"

namespace mirrowen {
namespace {

/// A lowercase (thuong) letter that waits on a cloud to join its capital.
class Lower final : public Piece {
public:
    Lower(Platform& platform, Global& global, Piece& upper)
        : Piece(platform, global, Kind::letter, upper.name), upper(upper) {
        addImage("image/alphabet/thuong/" + name + ".png");
    }

    void show() {
        // The cloud and its letter wait for the capital to finish growing.
        upper.growIn([this] {
            cloud.rise();
            libAnimation::show(*this, {.name = bottomAlpha});
        });
    }

    void hide() {
        libAnimation::hide(*this, {.name = topAlpha});
        cloud.sink();
    }

    /// Says the letter, and then jumps up beside the capital.
    Ms take() {
        touch = nullptr;
        // The jump starts when the name ends, but only the length of the name is returned. Callers
        // add their own time for the jump of 200ms: 400ms after a tap, 500ms in the automatic
        // play.
        after(sound.duration(), [this] { join(); });
        return announce();
    }

    Cloud cloud{};

private:
    void join() {
        // Not its bounds on the stage: after a skip the scene may be sliding already.
        const Rect partner = upper.toParent().apply(upper.extent());
        // The capital is measured before it moves 50 to the left, hence the same 50 here, and the
        // two end up touching. A capital from 200 to 300 ends at 250, and a letter 80 wide gets
        // its centre at 290, so it starts at 250. Their lower edges are level.
        animate({.x = partner.right + contentWidth() / 2 - 50,
                 .y = partner.bottom - contentHeight() / 2,
                 .time = 200ms});
        upper.animateBy({.x = -50, .time = 200ms});
        cloud.sink();
    }

    Piece& upper;
};

class CasePartners final : public MatchGame {
public:
    explicit CasePartners(const Setup& setup) : MatchGame(setup) {
        double column = 0;
        for (const std::string& name : global.play1_9.draw(2)) {
            // `column` is raised here and read again for the lowercase letter, so this call must
            // come first: capitals at 250 and 550, small letters at 340 and 620.
            Piece& upper = addUpper(name, 300 * ++column - 50);
            Lower& lower = addLower(upper, 280 * column + 60);
            arr.push_back(&lower);
            onTap(lower, [this, &lower] {
                const Ms spoken = lower.take();
                if (++count == 2) solve(spoken + 400ms);
            });
        }
    }

private:
    /// A capital (hoa) names itself whenever it is tapped.
    Piece& addUpper(const std::string& name, double x) {
        Piece& upper = addPiece(gObj, global, Kind::letter, name, "image/alphabet/hoa/" + name + ".png",
                                {.x = x, .y = bang.y + 37, .scale = 0.5, .alpha = 0});
        upper.tap = [&upper](Point) {
            upper.announce();
            return true;
        };
        return upper;
    }

    Lower& addLower(Piece& upper, double x) {
        const Placement cloudPlace{.x = x, .y = 400, .scale = 0.7, .alpha = 0};
        Image& may1 = gObj.addImage("image/vat/may2_1.png", cloudPlace);
        // Added between the two halves of the cloud, so that the letter stands inside it. Keep
        // this order.
        auto& lower = gObj.add<Lower>(global, upper);
        lower.place({.x = x, .y = 335, .scale = 0.48, .alpha = 0});
        lower.cloud = {&may1, &gObj.addImage("image/vat/may2_2.png", cloudPlace)};
        return lower;
    }

    void showEff() override {
        const auto showLetters = [this] {
            for (Lower* lower : arr) lower->show();
        };
        libAnimation::show(bang, {.name = topAlpha, .len = 100, .onComplete = showLetters});
        startPlayAfter(1000ms, [this] { handOver(arr, selectOnce(FocusView::zoom2)); });
    }

    Ms hideEff() override {
        for (Lower* lower : untapped(arr)) lower->hide();
        return 300ms;
    }

    Ms autoPlay() override { return leaveAfter(nameInTurn(untapped(arr), &Lower::take, 500ms)); }

    // Initialised before the constructor's body runs, which needs `bang.y` to place the capitals.
    Image& bang = addHangingBoard(25);
    std::vector<Lower*> arr;
};

}  // namespace

Design casePartners() {
    return design<CasePartners>();
}

}  // namespace mirrowen
