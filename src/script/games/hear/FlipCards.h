#pragma once

#include "script/games/Content.h"
#include "script/journey/JourneyPlan.h"

namespace mirrowen {

/// Three covered cards in clouds, with numbers or with shapes. A tap turns one over and names its item.
Design flipCards(Kind kind);

}  // namespace mirrowen
