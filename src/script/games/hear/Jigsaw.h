#pragma once

#include "script/journey/JourneyPlan.h"

namespace mirrowen {

/// Four coloured pieces cover a picture. A tap names a piece's colour and takes it away; the last reveals a
/// word.
Design jigsaw();

}  // namespace mirrowen
