#include "script/play2/plan.h"

#include "script/games/Content.h"

namespace mirrowen::play2 {
namespace {

std::vector<SceneRow> scenes() {
    return {
        // One row for each scene.
    };
}

}  // namespace

JourneyPlan plan() {
    return {.journey = Journey::play2,
            .world = "dat",
            .backType = ".png",
            .mascotScale = 0.75,
            .mascotRestShift = -20,
            .scenes = scenes()};
}

}  // namespace mirrowen::play2
