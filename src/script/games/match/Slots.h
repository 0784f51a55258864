#pragma once

#include "script/games/Content.h"
#include "script/journey/JourneyPlan.h"

namespace mirrowen {

/// A run of three numbers or letters goes from a pile into its slots, and is read out.
Design orderedSlots(Kind kind);
/// Three colours go from a pile to their like, or three numbers to their dots.
Design matchingSlots(Kind kind);

}  // namespace mirrowen
