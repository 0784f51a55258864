/*
 * Small helpers that read the stage's scale and a node's bounds, and print their help.
 */
#include "script/lib/libFunction.h"

#include <algorithm>

#include "platform/Platform.h"

namespace mirrowen::libFunction {

const HelpTable info{
    {"unrequire", {"filename", "base"}},
    {"getGobalPosition", {"filename", "base"}},
    {"getScale", {"filename", "base"}},
};

void hepl(Console& console, std::string_view name) {
    printHelp(console, info, name);
}

Scale getScale(const Platform& platform) {
    const Point scale = platform.contentScale();
    // Dividing by the larger scale keeps both factors at most 1: scales of 2 and 1.5 give 1, 0.75
    // and a shortfall of 0.25.
    const auto [smaller, larger] = std::minmax(scale.x, scale.y);
    return {scale.x / larger, scale.y / larger, 1 - smaller / larger};
}

Point getGobalPosition(const Node& obj) {
    return obj.contentBounds().centre();
}

}  // namespace mirrowen::libFunction
