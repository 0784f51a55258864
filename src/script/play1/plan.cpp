#include "script/play1/plan.h"

#include "script/games/hear/Balloons.h"
#include "script/games/hear/BirdSign.h"
#include "script/games/hear/BodyParts.h"
#include "script/games/learn/BirdFlock.h"
#include "script/games/learn/CountUps.h"
#include "script/games/learn/RisingBalloons.h"
#include "script/games/hear/Blobs.h"
#include "script/games/hear/FlipCards.h"
#include "script/games/hear/Silhouettes.h"

namespace mirrowen::play1 {
namespace {

std::vector<SceneRow> scenes() {
    return {
        {1, balloons({Kind::number, &Global::play1_1, 0.55})},
        {2, balloons({Kind::word, &Global::play1_2, 0.75})},
        {3, balloons({Kind::word, &Global::play1_3, 0.75})},
        {8, birdSign()},
        {23, bodyParts(Figure::body), {.size = 30}},
        {24, bodyParts(Figure::head), {.size = 30}},
        {25, bodyParts(Figure::limb), {.size = 30}},
        {4, cloudCountUp()},
        {6, birdFlock()},
        {11, risingBalloons()},
        {10, blobs()},
        {12, silhouettes()},
        {13, flipCards(Kind::number)},
        {15, flipCards(Kind::shape)},
    };
}

}  // namespace

JourneyPlan plan() {
    return {.journey = Journey::play1,
            .world = "troi",
            .backType = ".jpg",
            .mascotStartGap = 30,
            .scenes = scenes()};
}

}  // namespace mirrowen::play1
