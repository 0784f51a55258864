#pragma once

#include "script/journey/JourneyPlan.h"

namespace mirrowen {

// Things that drop into a basket as they are counted.

/// Nine mushrooms in two rows.
Design mushroomBasket();
/// A heap of seven to ten fruits.
Design fruitBasket();

}  // namespace mirrowen
