#pragma once

#include <string_view>

#include "platform/base/Geometry.h"
#include "script/lib/help.h"

namespace mirrowen {
class Node;
class Platform;
}  // namespace mirrowen

namespace mirrowen::libFunction {

extern const HelpTable info;
/// "Help".
void hepl(Console& console, std::string_view name = "all");

/// The factors that undo the stretching of the stage. The larger one is 1.
struct Scale {
    double x = 1;
    double y = 1;
    double shortfall = 0;  ///< of the smaller one, from 1
};
Scale getScale(const Platform& platform);

/// "Global" position: the centre of the object's bounds on the stage.
Point getGobalPosition(const Node& obj);

}  // namespace mirrowen::libFunction
