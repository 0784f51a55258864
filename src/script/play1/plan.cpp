/*
 * Describes one journey as data: plan() joins the settings of its world to a table of 27 numbered
 * mini-games. Each row calls a factory for its game, and some rows add a size and a shift. Nothing
 * is played here; a caller gets the finished plan by value.
 */
#include "script/play1/plan.h"

#include "script/games/hear/Balloons.h"
#include "script/games/hear/BirdSign.h"
#include "script/games/hear/Blobs.h"
#include "script/games/hear/BodyParts.h"
#include "script/games/hear/FlipCards.h"
#include "script/games/hear/Silhouettes.h"
#include "script/games/learn/BirdFlock.h"
#include "script/games/learn/CountUps.h"
#include "script/games/learn/RisingBalloons.h"
#include "script/games/match/CasePartners.h"
#include "script/games/match/MemoryPairs.h"
#include "script/games/match/Outlines.h"
#include "script/games/match/Slots.h"
#include "script/games/match/Spelling.h"
#include "script/games/match/Wishes.h"

namespace mirrowen::play1 {
namespace {

// The numbers run from 1 to 27 without a gap. An argument such as &Global::play1_1 names a member
// and not an object, so the table can be built without a Global at hand. Rows 21 and 26 share two
// members in opposite order: 21 passes play21_1 first, 26 passes play21_2 first. Rows 22 and 27 do
// the same with theirs.
std::vector<SceneRow> scenes() {
    return {
        {1, balloons({Kind::number, &Global::play1_1, 0.55})},
        {2, balloons({Kind::word, &Global::play1_2, 0.75})},
        {3, balloons({Kind::word, &Global::play1_3, 0.75})},
        {4, cloudCountUp()},
        {5, cloudOutlines()},
        {6, birdFlock()},
        {7, cloudSpelling()},
        {8, birdSign()},
        {9, casePartners(), {.size = 22, .shift = -30}},
        {10, blobs()},
        {11, risingBalloons()},
        {12, silhouettes()},
        {13, flipCards(Kind::number)},
        {14, memoryPairs(Kind::word), {.size = 30}},
        {15, flipCards(Kind::shape)},
        {16, memoryPairs(Kind::shape), {.size = 30}},
        {17, orderedSlots(Kind::number)},
        {18, matchingSlots(Kind::color)},
        {19, orderedSlots(Kind::letter)},
        {20, matchingSlots(Kind::number), {.size = 25, .shift = -30}},
        {21, cloudWishes(Kind::letter, &Global::play21_1, &Global::play21_2), {.size = 27, .shift = -20}},
        {22, cloudWishes(Kind::word, &Global::play22_1, &Global::play22_2), {.size = 27, .shift = -20}},
        {23, bodyParts(Figure::body), {.size = 30}},
        {24, bodyParts(Figure::head), {.size = 30}},
        {25, bodyParts(Figure::limb), {.size = 30}},
        {26, cloudWishes(Kind::number, &Global::play21_2, &Global::play21_1), {.size = 27, .shift = -20}},
        {27, cloudWishes(Kind::word, &Global::play22_2, &Global::play22_1), {.size = 27, .shift = -20}},
    };
}

}  // namespace

// Designated initialisers must keep the order in which JourneyPlan declares its fields, so a new
// one cannot simply go at the end.
JourneyPlan plan() {
    return {.journey = Journey::play1,
            .world = "troi",
            .backType = ".jpg",
            .mascotStartGap = 30,
            .scenes = scenes()};
}

}  // namespace mirrowen::play1
