#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/base/Owner.h"

namespace mirrowen {

class Node;

/// How the focused target is shown.
enum class FocusView {
    cursor,
    overlay,
    zoom,
    zoom2,
    lineChoice,
    fade,
    border,
    moveUp,
    shadow,
    outerGlow,
    none
};

/// Whether a target stays in the focus list once it has been fired.
enum class FocusChoice { multi, selectOnce };

struct FocusOptions {
    /// A glow picture for `outerGlow`, a companion for `moveUp`.
    using Data = std::variant<std::string, Handle<Node>>;

    std::optional<FocusView> typeView;  ///< left out, the one in force
    FocusChoice typeChoice = FocusChoice::multi;
    int row = 1;                 ///< targets in a row of the grid
    std::vector<Data> dataView;  ///< one for each target
};

/// What most mini-games ask for.
inline FocusOptions selectOnce(FocusView view, int row = 1) {
    return {.typeView = view, .typeChoice = FocusChoice::selectOnce, .row = row};
}

}  // namespace mirrowen
