#pragma once

#include "script/games/Content.h"
#include "script/journey/JourneyPlan.h"

namespace mirrowen {

/// A frog thinks of the things in two water bubbles, one after the other.
Design frog(Kind kind, PoolName pool);

}  // namespace mirrowen
