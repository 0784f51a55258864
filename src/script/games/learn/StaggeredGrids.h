#pragma once

#include "script/journey/JourneyPlan.h"

namespace mirrowen {

// Nine things to count, in three staggered rows.

/// Barrels or stones, which sink.
Design barrelGrid();
/// Stones with eyes, which sink.
Design stoneGrid();
/// Water flowers: buds that open, or open ones that float off.
Design flowerGrid();
/// Moles, which duck.
Design moleGrid();

}  // namespace mirrowen
