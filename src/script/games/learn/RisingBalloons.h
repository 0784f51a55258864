#pragma once

#include "script/journey/JourneyPlan.h"

namespace mirrowen {

/// Balloons keep rising until the child has popped and counted ten.
Design risingBalloons();

}  // namespace mirrowen
