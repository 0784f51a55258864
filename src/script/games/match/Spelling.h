#pragma once

#include "script/games/Content.h"
#include "script/journey/JourneyPlan.h"

namespace mirrowen {

/// The child lights the three letters of the word under a picture.
Design cloudSpelling();
/// The same, and the picture is the reward.
Design boardSpelling();

}  // namespace mirrowen
