#pragma once

namespace mirrowen {
class Platform;
}

namespace mirrowen::mMoreApps {

/// The screen that lists the maker's other apps, and its older form without a parental gate.
inline constexpr const char* mMoreApps_c = "module.mMoreApps.mMoreApps_c";
inline constexpr const char* mMoreApps_s = "module.mMoreApps.mMoreApps_s";

void defineScenes(Platform& platform);

}  // namespace mirrowen::mMoreApps
