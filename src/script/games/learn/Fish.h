#pragma once

#include "script/journey/JourneyPlan.h"

namespace mirrowen {

/// Six or nine fish swim in together. Each dives when it is counted.
Design fish();

}  // namespace mirrowen
