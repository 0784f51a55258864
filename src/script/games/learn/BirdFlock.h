#pragma once

#include "script/journey/JourneyPlan.h"

namespace mirrowen {

/// Three, six or nine birds. Each flies off when it is counted.
Design birdFlock();

}  // namespace mirrowen
