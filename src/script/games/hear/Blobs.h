#pragma once

#include "script/journey/JourneyPlan.h"

namespace mirrowen {

/// Four blobs of different colours on a board. A tap splashes one and names its colour.
Design blobs();

/// Six blobs that come back in a new colour when splashed. The game ends by itself after ten seconds.
Design endlessBlobs();

}  // namespace mirrowen
