#pragma once

#include "script/global.h"

namespace mirrowen {

/// The kinds of thing that a mini-game names. Fruits and animals are words.
enum class Kind { number, letter, word, shape, color };

/// The shapes that a small child cannot mistake for one another.
inline const Names plainShapes{"square", "triangle", "circle"};

inline Names oneToNine() {
    return {Global::number.begin() + 1, Global::number.end() - 1};
}

/// One of the two lists of words, with equal chance.
const Names& fruitsOrAnimals(Random& random);

/// Different items of the pool. Letters come as all vowels or all consonants.
Names drawLesson(Pool& pool, Kind kind, int count, LetterY y = LetterY::consonant);

/// With the slash, as `Global::loadSound` wants it.
std::string soundFolder(Kind kind);

/// Of a number, a letter or a word.
std::string picturePath(Kind kind, const std::string& name);

/// Adds a thing's picture: an image, a shape piece in a random tint, or a colour swatch.
Node& addPicture(Group& parent, Kind kind, const std::string& name, const Placement& placement = {});

/// Undoes the stage's stretch for a shape piece, so that a square is no rectangle. Leaves other kinds alone.
void keepTrueShape(Node& picture, Kind kind, const Global& global);

}  // namespace mirrowen
