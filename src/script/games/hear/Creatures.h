#pragma once

#include "script/games/Content.h"
#include "script/journey/JourneyPlan.h"

namespace mirrowen {

/// Three water creatures in a triangle, each holding a picture. A tap names it, and the creature leaves.
Design creatures(Kind kind, PoolName pool);

}  // namespace mirrowen
