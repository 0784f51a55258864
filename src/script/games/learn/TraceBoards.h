#pragma once

#include "script/journey/JourneyPlan.h"

namespace mirrowen {

// A glyph on a chalkboard. A tap shows how it is written.

/// A digit, and then that many pictures are counted.
Design numberTrace();
/// A capital, and then a word that begins with it.
Design letterTrace();

}  // namespace mirrowen
