#pragma once

#include "script/games/Content.h"
#include "script/journey/JourneyPlan.h"

namespace mirrowen {

struct BubbleContent {
    Kind kind;
    PoolName pool;
    double restScale;
    double readScale;  ///< while it is being named
};

/// Three bubbles bobbing in a row. A tap lifts the picture out of one and names it.
Design bubbles(const BubbleContent& content);

}  // namespace mirrowen
