#pragma once

#include <array>
#include <string>

namespace mirrowen {

/// By plane, by car, by ship.
enum class Journey { play1, play2, play3 };

inline constexpr std::array allJourneys{Journey::play1, Journey::play2, Journey::play3};

/// From 0, for tables that have a row for each journey.
constexpr std::size_t indexOf(Journey journey) {
    return static_cast<std::size_t>(journey);
}

inline std::string nameOf(Journey journey) {
    return "play" + std::to_string(indexOf(journey) + 1);
}

/// The name of a mini-game's scene, such as "script.play2.play14".
inline std::string sceneName(Journey journey, int number) {
    return "script." + nameOf(journey) + ".play" + std::to_string(number);
}

}  // namespace mirrowen
