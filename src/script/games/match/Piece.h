#pragma once

#include "script/class/gfunc.h"
#include "script/games/Item.h"
#include "script/journey/MiniGame.h"

namespace mirrowen {

/// The shapes that a small child cannot mistake for one another.
inline const Names plainShapes{"square", "triangle", "circle"};

inline Names oneToNine() {
    return {Global::number.begin() + 1, Global::number.end() - 1};
}

/// An item with a picture that pulses when it is named.
class Piece : public Item {
public:
    using Item::Item;

    Ms announce() {
        pulse();
        return say();
    }

    /// A pulse on top of another would leave the picture smaller for good.
    void pulse() {
        if (std::exchange(pulsing_, true)) return;
        libAnimation::effect(*obj);
        after(100ms, [this] { pulsing_ = false; });
    }

    /// From now on a touch names it, even while input is locked, and counts for nothing.
    void answerTouches() {
        touch = [this, scale = obj->xScale](const Touch& event) {
            if (event.phase != TouchPhase::began) return true;
            if (obj->alpha == 1 && obj->xScale == scale) pulse();  // not while it comes or goes
            say();
            return true;
        };
    }

    Node* obj = this;  ///< the picture

private:
    bool pulsing_ = false;
};

/// A piece that is one picture and nothing else.
inline Piece& addPiece(Group& parent, Global& global, Kind kind, const std::string& name,
                       const std::string& path, const Placement& placement) {
    auto& piece = parent.add<Piece>(global, kind, name);
    piece.addImage(path);
    piece.place(placement);
    return piece;
}

/// For `playInTurn`: an item's name, and then a pause.
inline auto nameAnd(Ms pause) {
    return [pause](const Item& item) { return item.sound.duration() + pause; };
}

/// What the games of finding, matching and placing have in common.
class MatchGame : public MiniGame {
public:
    using MiniGame::MiniGame;

protected:
    Ms hideEff() override {
        libAnimation::hide(gObj, {.name = topAlpha});
        return 300ms;
    }

    /// Names the pieces one after the other. Returns when that is over.
    template <class T>
    Ms readOut(const std::vector<T*>& pieces, Ms start = 100ms, Ms pause = 0ms) {
        return playInTurn(pieces, &Piece::announce, nameAnd(pause), start);
    }

    /// The board (bang) that hangs from the top, with this much of it above the stage.
    Image& addHangingBoard(double above = 20) {
        Image& bang = gObj.addImage("image/vat/bang3.png", {.x = 400});
        bang.y = bang.height() / 2 - above;
        return bang;
    }
};

}  // namespace mirrowen
