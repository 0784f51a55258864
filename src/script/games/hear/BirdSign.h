#pragma once

#include "script/journey/JourneyPlan.h"

namespace mirrowen {

/// Three numbers in clouds. A tap names one, and it flies up onto the sign that a bird carries.
Design birdSign();

}  // namespace mirrowen
