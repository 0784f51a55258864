#pragma once

#include "script/journey/JourneyPlan.h"

namespace mirrowen {

enum class Figure { body, head, limb };

/// A figure on a board. Each tap on it marks and names the part that blinks.
Design bodyParts(Figure figure);

}  // namespace mirrowen
