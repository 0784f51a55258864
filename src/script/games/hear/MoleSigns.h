#pragma once

#include "script/journey/JourneyPlan.h"

namespace mirrowen {

/// Two moles, each holding up a sign with a number. A tap on a sign names it, and its mole ducks.
Design moleSigns();

}  // namespace mirrowen
