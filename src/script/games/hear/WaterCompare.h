#pragma once

#include "script/journey/JourneyPlan.h"

namespace mirrowen {

enum class WaterMeasure { height, size };

/// Two things standing in the water. A tap tells whether one is the taller or shorter, bigger or smaller.
Design waterCompare(WaterMeasure measure);

}  // namespace mirrowen
