#pragma once

#include "script/journey/JourneyPlan.h"

namespace mirrowen {

/// A board with a picture on either side of a line. A tap says on which side it is.
Design twoColumns();

/// The same with two lines, and a third picture in the middle.
Design threeColumns();

}  // namespace mirrowen
