#pragma once

#include "script/journey/JourneyPlan.h"

namespace mirrowen::play3 {

/// By ship over the water.
JourneyPlan plan();

}  // namespace mirrowen::play3
