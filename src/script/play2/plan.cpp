/*
 * Supplies the plan of a journey with 22 mini-games, as a table of rows plus the settings of its
 * world. The rows are built afresh on each call of plan(), and the result belongs to the caller.
 */
#include "script/play2/plan.h"

#include "script/games/hear/BasketCompare.h"
#include "script/games/hear/Blobs.h"
#include "script/games/hear/Dividers.h"
#include "script/games/hear/InsideOutside.h"
#include "script/games/hear/Jigsaw.h"
#include "script/games/hear/MoleSigns.h"
#include "script/games/hear/PaintPots.h"
#include "script/games/hear/Stretch.h"
#include "script/games/hear/Stumps.h"
#include "script/games/learn/Baskets.h"
#include "script/games/learn/LetterLessons.h"
#include "script/games/learn/StaggeredGrids.h"
#include "script/games/learn/TraceBoards.h"
#include "script/games/match/CardJoin.h"
#include "script/games/match/Spelling.h"
#include "script/games/match/Wishes.h"

namespace mirrowen::play2 {
namespace {

// One factory can serve several rows, told apart by its arguments alone: insideOutside gets a
// basket in row 13 and a box in row 16, and cardJoin gets one letter with 3 in row 15 but three
// letters with 1 in row 22. A change inside such a game therefore shows in more than one scene.
std::vector<SceneRow> scenes() {
    return {
        {1, moleGrid()},
        {2, mushroomBasket(), {.size = 30}},
        {3, stumps({Kind::number, &Global::play2_3}), {.size = 32}},
        {4, stumps({Kind::letter, &Global::play2_4})},
        {5, numberTrace(), {.size = 32}},
        {6, letterTrace(), {.size = 32}},
        {7, moleSigns()},
        {8, fruitBasket()},
        {9, basketCompare(), {.size = 38}},
        {10, paintPots()},
        {11, twoCases(), {.size = 28, .shift = -10}},
        {12, jigsaw(), {.size = 32}},
        {13, insideOutside(Container::basket)},
        {14, boardSpelling()},
        {15, cardJoin({"D"}, 3), {.size = 25, .shift = -30}},
        {16, insideOutside(Container::box)},
        {17, twoColumns()},
        {18, threeColumns()},
        {19, endlessBlobs()},
        {20, shapeWishes(), {.size = 28, .shift = -30}},
        {21, stretch()},
        {22, cardJoin({"H", "V", "C"}, 1), {.size = 25, .shift = -30}},
    };
}

}  // namespace

// Settings left out here, such as titleSize, keep what JourneyPlan gives them.
JourneyPlan plan() {
    return {.journey = Journey::play2,
            .world = "dat",
            .backType = ".png",
            .mascotScale = 0.75,
            .mascotRestShift = -20,
            .scenes = scenes()};
}

}  // namespace mirrowen::play2
