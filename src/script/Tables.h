#pragma once

#include <map>

#include "platform/base/Geometry.h"
#include "script/Journey.h"
#include "script/Pool.h"

namespace mirrowen {

struct ColorRow {
    std::string name;
    Color color;
};

struct TitleRow {
    std::string id;    ///< the clip in "question/"
    std::string name;  ///< the text shown
};

struct Titles {
    std::vector<TitleRow> play1, play2, play3;

    /// Scenes are numbered from 1.
    const TitleRow& of(Journey journey, int scene) const;
};

/// Everything that the game teaches. An entry's string also names its picture and its sound.
struct Tables {
    static const std::vector<ColorRow> color;
    static const Names shape;
    static const Names alphabet;
    static const Names number;
    static const std::map<std::string, Names> vocabulary;  ///< picture words by their first letter
    static const Names fruit;
    static const Names animal;
    static const Names spell;
    /// The letters that are taught in both cases.
    static const Names twoCaseLetters;
    static const Titles title;

    static const ColorRow& colorNamed(const std::string& name);
    static Names colorNames();
    /// The colours without white and black.
    static std::vector<ColorRow> tints() { return {color.begin() + 2, color.end()}; }
};

}  // namespace mirrowen
