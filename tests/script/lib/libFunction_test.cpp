/*
 * Checks the scale factors for two screen shapes and the stage position of a nested box, where the
 * group's scale applies before its offset: 100 + 2 * 10 = 120 and 50 + 2 * 20 = 90.
 */
#include "script/lib/libFunction.h"

#include "support/BarePlatform.h"

namespace mirrowen::libFunction {
namespace {

using testing::FieldsAre;
using LibFunction = BarePlatform;

TEST_F(LibFunction, ScaleShrinksTheStretchedDirection) {
    backend.screen = {3200, 480};
    EXPECT_THAT(getScale(platform), FieldsAre(0.25, 1, 0.75));
    backend.screen = {1600, 1920};
    EXPECT_THAT(getScale(platform), FieldsAre(1, 0.5, 0.5));
}

TEST_F(LibFunction, PositionIsOnTheStage) {
    const Box& box = addSquare(stage.addGroup({.x = 100, .y = 50, .scale = 2}), {.x = 10, .y = 20});
    EXPECT_THAT(getGobalPosition(box), FieldsAre(120, 90));
}

}  // namespace
}  // namespace mirrowen::libFunction
