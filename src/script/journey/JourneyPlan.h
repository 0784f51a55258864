#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "script/Journey.h"

namespace mirrowen {

class Game;
class MiniGame;
struct JourneyPlan;

struct TitleStyle {
    std::optional<double> size;  ///< left out, the journey's
    double shift = 0;            ///< from the middle of the stage, to keep a long title clear of the bar
};

/// What a design is given to build one scene.
struct Setup {
    Game& game;
    const JourneyPlan& plan;
    int number = 0;
    TitleStyle title;
};

/// A kind of mini-game, with one scene's content.
using Design = std::function<std::unique_ptr<MiniGame>(const Setup&)>;

struct SceneRow {
    int number;
    Design design;
    TitleStyle title;
};

/// All that tells one journey from another.
struct JourneyPlan {
    Journey journey;

    std::string world;     ///< how its backgrounds' names begin: troi (sky), dat (ground), nuoc (water)
    std::string backType;  ///< the file type of their back layers
    bool hasWaves = false;

    double titleSize = 35;

    double mascotScale = 0.7;
    double mascotStartGap = 50;  ///< from a menu it starts its own width and this much left of the stage
    double mascotRestShift = 0;  ///< it rests with its left edge here

    std::vector<SceneRow> scenes;
};

}  // namespace mirrowen
