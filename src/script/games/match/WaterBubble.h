#pragma once

#include "script/class/gfunc.h"
#include "script/games/match/Piece.h"

namespace mirrowen {

/// A letter or a number in a bubble that floats on a ripple (song).
class WaterBubble final : public Piece {
public:
    WaterBubble(Platform& platform, Global& global, Kind kind, const std::string& name)
        : Piece(platform, global, kind, name),
          picture(addPicture(*this, kind, name, {.scale = 0.3})),
          bg(addImage("image/vat/vatnuoc10.png")),
          song(addImage("image/vat/nuoc1.png")) {
        song.y = bg.height() / 2 + 20 - song.height() / 2;
        centreOnChildren();
        alpha = 0;
    }

    void show() {
        alpha = 1;
        for (Node* part : {&picture, &bg}) libAnimation::show(*part, {.name = topAlpha});
        libAnimation::show(song);
        gfunc::songEff(*this);
    }

    /// Only once, for a second stop would cut a pulse short.
    void stopBobbing() {
        if (std::exchange(bobs, false)) stopAnimations();
    }

    void hide(libAnimation::Preset ripple = topAlpha) {
        for (Node* part : {&picture, &bg}) libAnimation::hide(*part, {.name = topAlpha});
        libAnimation::hide(song, {.name = ripple});
    }

private:
    Node& picture;
    Node& bg;
    Node& song;
    bool bobs = true;
};

}  // namespace mirrowen
