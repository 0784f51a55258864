#pragma once

#include "script/games/Item.h"
#include "script/lib/libAnimation.h"

namespace mirrowen {

/// An item with a picture that pulses when it is named.
class Piece : public Item {
public:
    using Item::Item;

    /// Pulses and says the name. Returns how long that takes.
    Ms announce();
    /// Does nothing while the picture grows, or pulses already: it would stay at the wrong size.
    void pulse();
    /// Shows the picture with `fromSmall`.
    void growIn(Callback onGrown = {}, std::optional<Ms> time = {});

    /// From now on a touch names it, even while input is locked, and counts for nothing.
    void answerTouches();

    Node* obj = this;  ///< the picture

private:
    bool resizing_ = false;
};

/// A piece that is one picture and nothing else.
Piece& addPiece(Group& parent, Global& global, Kind kind, const std::string& name, const std::string& path,
                const Placement& placement);

}  // namespace mirrowen
