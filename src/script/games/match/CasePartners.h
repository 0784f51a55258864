#pragma once

#include "script/games/Content.h"
#include "script/journey/JourneyPlan.h"

namespace mirrowen {

/// Two lowercase letters jump from their clouds to stand beside their capitals.
Design casePartners();

}  // namespace mirrowen
