#pragma once

#include "script/games/Content.h"
#include "script/journey/JourneyPlan.h"

namespace mirrowen {

/// Three water plants with two letters or numbers each. A tap names one, and it shrinks away.
Design reeds(Kind kind, PoolName pool);

}  // namespace mirrowen
