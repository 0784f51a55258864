#pragma once

#include "script/journey/JourneyPlan.h"

namespace mirrowen {

/// Two baskets of fruit. A tap tells whether that one has more or less.
Design basketCompare();

}  // namespace mirrowen
