#pragma once

#include "script/journey/JourneyPlan.h"

namespace mirrowen {

/// A capital in a bubble. A tap brings out a word that begins with it.
Design letterWord();
/// A capital and its small letter. A tap names one, and sends it onto its stump.
Design twoCases();

}  // namespace mirrowen
