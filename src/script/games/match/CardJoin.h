#pragma once

#include "script/games/Content.h"
#include "script/journey/JourneyPlan.h"

namespace mirrowen {

/// Three numerals each join the card that shows as many things, from one of these sets of cards.
Design cardJoin(const Names& sets, int focusRow);

}  // namespace mirrowen
