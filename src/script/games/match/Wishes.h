#pragma once

#include "script/games/Content.h"
#include "script/journey/JourneyPlan.h"

namespace mirrowen {

/// The mascot wishes for three things in turn, and the child finds each on its cloud.
Design cloudWishes(Kind kind, PoolName pool, PoolName sisterPool);
/// The same with three shapes on a board.
Design shapeWishes();

}  // namespace mirrowen
