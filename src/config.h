#pragma once

#include "platform/display/Node.h"

namespace mirrowen::config {

inline constexpr const char* appName = "Mirrowen";

/// Every screen is laid out on this stage, which is stretched to fill the screen.
inline constexpr Size stageSize{800, 480};
inline constexpr Point centre{stageSize.width / 2, stageSize.height / 2};
inline constexpr Placement centred{.x = centre.x, .y = centre.y};

inline constexpr int fps = 60;

/// The web host that `isNetworkConnection` tries.
inline constexpr const char* networkProbeHost = "example.com";

}  // namespace mirrowen::config
