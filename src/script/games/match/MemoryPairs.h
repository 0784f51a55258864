#pragma once

#include "script/games/Content.h"
#include "script/journey/JourneyPlan.h"

namespace mirrowen {

/// Three covered cards, two of them alike: words or shapes.
Design memoryPairs(Kind kind);

}  // namespace mirrowen
