#pragma once

#include "script/journey/JourneyPlan.h"

namespace mirrowen {

/// Three pots of paint. A tap sends one up to the board, where it names its colour and pours it.
Design paintPots();

}  // namespace mirrowen
