#pragma once

#include "script/journey/JourneyPlan.h"

namespace mirrowen {

enum class Container { basket, box };

/// One thing lies in a container, and its twin beside another. A tap points at it and says where it is.
Design insideOutside(Container container);

}  // namespace mirrowen
