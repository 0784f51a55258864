#pragma once

#include "script/games/Content.h"
#include "script/journey/JourneyPlan.h"

namespace mirrowen {

struct StumpContent {
    Kind kind;
    PoolName pool;
};

/// Three tree stumps, each with a number or a letter before it. A tap names one, and it hops onto its stump.
Design stumps(const StumpContent& content);

}  // namespace mirrowen
