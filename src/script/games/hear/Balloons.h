#pragma once

#include "script/games/Content.h"
#include "script/journey/JourneyPlan.h"

namespace mirrowen {

struct BalloonContent {
    Kind kind;
    PoolName pool;
    double scale;
};

/// Three balloons, each carrying a picture. A tap bursts one and names its item.
Design balloons(const BalloonContent& content);

}  // namespace mirrowen
