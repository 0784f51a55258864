#include "script/games/Creature.h"

namespace mirrowen {
namespace {

Sprite& addBlinker(Group& parent) {
    const Sequence blink{.name = "active", .frames = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2}, .time = 1500ms};
    return parent.add<Sprite>(Sheet{"image/vat/vatnuoc14.png", {290, 338}}, std::vector{blink});
}

Placement held(Kind kind) {
    switch (kind) {
    case Kind::number:
    case Kind::letter: return {.x = 30, .y = -80, .scale = 0.48};
    case Kind::word: return {.x = 30, .y = -80, .scale = 0.8};
    case Kind::shape: return {.x = 25, .y = -80, .scale = 0.6};
    case Kind::color: return {.x = 25, .y = -80};
    }
    return {};
}

}  // namespace

Creature::Creature(Platform& platform, Global& global, Kind kind, const std::string& name)
    : Item(platform, global, kind, name),
      bg(addBlinker(*this)),
      obj(addPicture(*this, kind, name, held(kind))) {
    bg.play();
    keepTrueShape(obj, kind, global);
    centreOnChildren();
}

bool Creature::hitContent(Point point, std::vector<Handle<Node>>& hits) {
    // Above the head and left of the disc the sheet is empty, and a neighbour's tail shows through.
    const bool inEmptyCorner = point.x < -58 && point.y < -12;
    return !inEmptyCorner && Item::hitContent(point, hits);
}

}  // namespace mirrowen
