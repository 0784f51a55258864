#pragma once

#include "script/games/Content.h"
#include "script/journey/JourneyPlan.h"

namespace mirrowen {

/// Three shapes glide from their clouds onto their outlines.
Design cloudOutlines();
/// The same out of water bubbles.
Design bubbleOutlines();

}  // namespace mirrowen
