#pragma once

#include "script/journey/JourneyPlan.h"

namespace mirrowen::play2 {

/// By car over the ground.
JourneyPlan plan();

}  // namespace mirrowen::play2
