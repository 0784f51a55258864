#pragma once

#include "script/games/Content.h"
#include "script/journey/JourneyPlan.h"

namespace mirrowen {

/// Four numbers in a row, two of which float below their gaps.
Design gapFill();

}  // namespace mirrowen
