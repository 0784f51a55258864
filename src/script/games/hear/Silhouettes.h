#pragma once

#include "script/journey/JourneyPlan.h"

namespace mirrowen {

/// The shadows of four animals on a board. A tap gives one its colours and names it.
Design silhouettes();

}  // namespace mirrowen
