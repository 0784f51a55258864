/*
 * Gives a named picture its reactions, a pulse, a growing entrance and its spoken name, and uses
 * one flag to keep two changes of size from overlapping.
 */
#include "script/games/match/Piece.h"

namespace mirrowen {

Ms Piece::announce() {
    pulse();
    return say();
}

void Piece::pulse() {
    // A pulse that comes during another one, or while the piece grows in, is dropped; the name is
    // still said.
    if (resizing_) return;
    resizing_ = true;
    libAnimation::effect(*obj);
    after(100ms, [this] { resizing_ = false; });
}

void Piece::growIn(Callback onGrown, std::optional<Ms> time) {
    resizing_ = true;
    const auto settle = [this, onGrown = std::move(onGrown)] {
        // Cleared before the callback, so that `onGrown` may pulse the piece.
        resizing_ = false;
        if (onGrown) onGrown();
    };
    libAnimation::show(*obj, {.name = fromSmall, .time = time, .onComplete = settle});
}

void Piece::answerTouches() {
    touch = [this](const Touch& event) {
        if (event.phase != TouchPhase::began) return true;
        if (alpha == 1) pulse();  // a pulse would make a fading picture opaque again
        say();
        return true;
    };
}

Piece& addPiece(Group& parent, Global& global, Kind kind, const std::string& name, const std::string& path,
                const Placement& placement) {
    auto& piece = parent.add<Piece>(global, kind, name);
    piece.addImage(path);
    piece.place(placement);
    return piece;
}

}  // namespace mirrowen
