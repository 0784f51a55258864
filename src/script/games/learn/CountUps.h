#pragma once

#include "script/journey/JourneyPlan.h"

namespace mirrowen {

// One big numeral. A tap counts up to it, along the top of the screen.

/// The 10, on a cloud.
Design cloudCountUp();
/// A number from 5 to 10, held up by a water creature.
Design creatureCountUp();

}  // namespace mirrowen
