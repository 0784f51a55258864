#include "script/play3/plan.h"

#include "script/games/Content.h"
#include "script/games/learn/CountUps.h"
#include "script/games/learn/Fish.h"
#include "script/games/learn/LetterLessons.h"
#include "script/games/learn/StaggeredGrids.h"

namespace mirrowen::play3 {
namespace {

std::vector<SceneRow> scenes() {
    return {
        // One row for each scene.
        {7, barrelGrid()},
        {10, letterWord()},
        {13, fish()},
        {16, creatureCountUp()},
        {24, stoneGrid(), {.size = 38}},
        {25, flowerGrid(), {.size = 38}},
    };
}

}  // namespace

JourneyPlan plan() {
    return {.journey = Journey::play3,
            .world = "nuoc",
            .backType = ".png",
            .hasWaves = true,
            .titleSize = 40,
            .mascotRestShift = -20,
            .scenes = scenes()};
}

}  // namespace mirrowen::play3
