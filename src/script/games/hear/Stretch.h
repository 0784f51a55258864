#pragma once

#include "script/journey/JourneyPlan.h"

namespace mirrowen {

/// A short and a tall thing of one kind. A tap says which it is, while it squashes or stretches to show it.
Design stretch();

}  // namespace mirrowen
