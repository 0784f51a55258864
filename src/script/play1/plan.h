#pragma once

#include "script/journey/JourneyPlan.h"

namespace mirrowen::play1 {

/// By plane across the sky.
JourneyPlan plan();

}  // namespace mirrowen::play1
