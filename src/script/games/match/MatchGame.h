#pragma once

#include "script/class/gfunc.h"
#include "script/games/match/Piece.h"
#include "script/journey/MiniGame.h"

namespace mirrowen {

/// The two halves of a cloud (may) that carries something, and comes and goes below it.
struct Cloud {
    void rise() const {
        for (Image* half : {may1, may2}) libAnimation::show(*half, {.name = bottomAlpha});
    }

    void sink() const {
        for (Image* half : {may1, may2}) libAnimation::hide(*half, {.name = bottomAlpha});
    }

    Image* may1;
    Image* may2;
};

/// What the games of finding, matching and placing have in common.
class MatchGame : public MiniGame {
public:
    using MiniGame::MiniGame;

protected:
    /// `playInTurn`, where each item gets the time of its name and `pause`.
    template <class T, class Play>
    Ms nameInTurn(const std::vector<T*>& items, Play play, Ms pause = 0ms, Ms start = 100ms) {
        const auto timeOf = [pause](const Item& item) { return item.sound.duration() + pause; };
        return playInTurn(items, play, timeOf, start);
    }

    /// Names the pieces one after the other. Returns when that is over.
    template <class T>
    Ms readOut(const std::vector<T*>& pieces, Ms start, Ms pause = 0ms) {
        return nameInTurn(pieces, &Piece::announce, pause, start);
    }

    /// The board (bang) that hangs from the top, with this much of it above the stage.
    Image& addHangingBoard(double above = 20) {
        Image& bang = gObj.addImage("image/vat/bang3.png", {.x = 400});
        bang.y = bang.height() / 2 - above;
        return bang;
    }
};

/// For a hand-over of items that were placed at random.
template <class T>
std::vector<T*> leftToRight(std::vector<T*> items) {
    gfunc::sortWithX(items);
    return items;
}

}  // namespace mirrowen
