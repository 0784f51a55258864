#pragma once

#include "platform/display/Sprite.h"
#include "script/games/Item.h"

namespace mirrowen {

/// A water creature that holds up a picture, and blinks.
class Creature : public Item {
public:
    Creature(Platform& platform, Global& global, Kind kind, const std::string& name);

    Sprite& bg;  ///< the creature itself
    Node& obj;   ///< the picture

protected:
    bool hitContent(Point point, std::vector<Handle<Node>>& hits) override;
};

}  // namespace mirrowen
