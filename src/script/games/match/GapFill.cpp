/*
 * Shows four consecutive entries of the number table in slots, blanks two of them, and lets
 * floating tiles fill the gaps. Slots and tiles are linked by name alone: `fill` hides the tile
 * and grows the picture in the slot of the same name. Once both gaps are filled, by taps or by the
 * automatic play, the whole row is read out before the scene ends.
 */
#include "script/games/match/GapFill.h"

#include "script/games/match/MatchGame.h"
#include "script/games/match/WaterBubble.h"

namespace mirrowen {
namespace {

class GapFill final : public MatchGame {
public:
    explicit GapFill(const Setup& setup) : MatchGame(setup) {
        // The row uses entries `first` to `first + 3`, so a start of 7 reads up to entry 10.
        const int first = random.between(0, 7);
        for (int i = 0; i < 4; ++i) {
            auto& slot = gObj.add<Piece>(global, Kind::number, Global::number[first + i]);
            slot.addImage("image/vat/stroke1.png");
            slot.obj = &addPicture(slot, Kind::number, slot.name, {.scale = 0.35});
            slot.place({.x = (i + 1) * (slot.width() + 10) + 80, .y = 160, .alpha = 0});
            arr.push_back(&slot);
        }
        const int gap = random.between(0, 1);
        // A gap of 0 blanks slots 0 and 2, a gap of 1 blanks 1 and 3, so two blanks are never
        // neighbours. The tiles float at 350 and 550 either way.
        for (const int i : {0, 2}) {
            // Only the number is hidden; the slot itself still fades in with the others.
            arr[gap + i]->obj->alpha = 0;
            auto& tile = gObj.add<WaterBubble>(global, Kind::number, arr[gap + i]->name);
            tile.moveTo(350 + 100 * i, 380);
            arrMau.push_back(&tile);
            onFirstTap(tile, [this, &tile] {
                const Ms spoken = fill(tile);
                // `readOut` returns when the row is finished, counted from now, so the game is
                // solved 200ms after the last number.
                if (++count == 2) solve(readOut(arr, spoken + 300ms) + 200ms);
            });
        }
    }

private:
    Ms fill(WaterBubble& tile) {
        tile.hide(toSmall);
        for (Piece* slot : arr) {
            if (slot->name == tile.name) slot->growIn();
        }
        return tile.say();
    }

    void showSlots() {
        for (Piece* slot : arr) libAnimation::show(*slot, {.name = fromSmall});
    }

    void showEff() override {
        for (WaterBubble* tile : arrMau) tile->show();
        libAnimation::show(bang, {.name = topAlpha, .onComplete = [this] { showSlots(); }});
        startPlayAfter(500ms, [this] { handOver(arrMau, selectOnce(FocusView::cursor), 200ms); });
    }

    Ms hideEff() override { return liftItemsAway(); }

    Ms autoPlay() override {
        const Ms filled = nameInTurn(untapped(arrMau), [this](WaterBubble& tile) { fill(tile); });
        return leaveAfter(readOut(arr, filled, 300ms) + 200ms);
    }

    Image& bang = gObj.addImage("image/vat/vatnuoc15.png", {.x = 450, .y = 230});
    std::vector<Piece*> arr;           // the slots
    std::vector<WaterBubble*> arrMau;  // the missing numbers
};

}  // namespace

Design gapFill() {
    return design<GapFill>();
}

}  // namespace mirrowen
