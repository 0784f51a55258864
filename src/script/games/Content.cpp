#include "script/games/Content.h"

#include "script/class/gfunc.h"

namespace mirrowen {
namespace {

Node& addUnplaced(Group& parent, Kind kind, const std::string& name) {
    if (kind == Kind::color) return gfunc::newColor(parent, Global::colorNamed(name));
    if (kind != Kind::shape) return parent.addImage(picturePath(kind, name));
    ShapePiece& piece = gfunc::newShape(parent, name);
    piece.setFillColor(parent.platform().random.pick(Global::tints()).color);
    return piece;
}

}  // namespace

const Names& fruitsOrAnimals(Random& random) {
    return random.between(1, 2) == 1 ? Global::fruit : Global::animal;
}

Names drawLesson(Pool& pool, Kind kind, int count, LetterY y) {
    return kind == Kind::letter ? pool.drawAlike(count, y) : pool.draw(count);
}

std::string soundFolder(Kind kind) {
    switch (kind) {
    case Kind::number: return "number/";
    case Kind::letter: return "alphabet/";
    case Kind::word: return "vocabulary/";
    case Kind::shape: return "shape/";
    case Kind::color: return "color/";
    }
    return {};
}

std::string picturePath(Kind kind, const std::string& name) {
    return "image/" + soundFolder(kind) + name + ".png";
}

Node& addPicture(Group& parent, Kind kind, const std::string& name, const Placement& placement) {
    Node& picture = addUnplaced(parent, kind, name);
    picture.place(placement);
    return picture;
}

void keepTrueShape(Node& picture, Kind kind, const Global& global) {
    if (kind == Kind::shape) global.ScalseObj(picture);
}

}  // namespace mirrowen
