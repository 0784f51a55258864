/*
 * Supplies the plan of a journey with 26 mini-games. The table in scenes() chooses the games and
 * the Global members they work with, and plan() adds the look of the world, waves included.
 */
#include "script/play3/plan.h"

#include "script/games/hear/Bubbles.h"
#include "script/games/hear/Creatures.h"
#include "script/games/hear/Reeds.h"
#include "script/games/hear/WaterCompare.h"
#include "script/games/learn/CountUps.h"
#include "script/games/learn/Fish.h"
#include "script/games/learn/LetterLessons.h"
#include "script/games/learn/StaggeredGrids.h"
#include "script/games/match/Frog.h"
#include "script/games/match/GapFill.h"
#include "script/games/match/Outlines.h"

namespace mirrowen::play3 {
namespace {

// Several rows share a Global member, so a change to one reaches them all: play1 serves rows 1, 11
// and 19, and play2 serves rows 2, 12 and 17. The member follows the kind of content and not the
// row number: row 17 is about numbers and takes play2, as row 2 does. In the bubbles rows the
// first of the two numbers is the smaller, as in 0.45 and 0.65.
std::vector<SceneRow> scenes() {
    return {
        {1, bubbles({Kind::letter, &Global::play1, 0.45, 0.65})},
        {2, bubbles({Kind::number, &Global::play2, 0.45, 0.65})},
        {3, bubbles({Kind::word, &Global::play3, 0.8, 1})},
        {4, bubbles({Kind::word, &Global::play4, 0.8, 1})},
        {5, bubbles({Kind::shape, &Global::play5, 0.6, 0.75})},
        {6, bubbles({Kind::color, &Global::play6, 1, 1.2})},
        {7, barrelGrid()},
        {8, waterCompare(WaterMeasure::height)},
        {9, waterCompare(WaterMeasure::size)},
        {10, letterWord()},
        {11, frog(Kind::letter, &Global::play1), {.size = 35}},
        {12, frog(Kind::number, &Global::play2), {.size = 35}},
        {13, fish()},
        {14, reeds(Kind::letter, &Global::play14)},
        {15, reeds(Kind::number, &Global::play15)},
        {16, creatureCountUp()},
        {17, creatures(Kind::number, &Global::play2)},
        {18, creatures(Kind::word, &Global::play3)},
        {19, creatures(Kind::letter, &Global::play1)},
        {20, creatures(Kind::word, &Global::play4)},
        {21, creatures(Kind::shape, &Global::play5)},
        {22, creatures(Kind::color, &Global::play6)},
        {23, gapFill(), {.size = 37}},
        {24, stoneGrid(), {.size = 38}},
        {25, flowerGrid(), {.size = 38}},
        {26, bubbleOutlines(), {.size = 35}},
    };
}

}  // namespace

// backType carries its own dot.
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
