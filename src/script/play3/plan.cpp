#include "script/play3/plan.h"

#include "script/games/Content.h"

namespace mirrowen::play3 {
namespace {

std::vector<SceneRow> scenes() {
    return {
        // One row for each scene.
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
