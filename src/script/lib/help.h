#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mirrowen {

class Console;

struct HelpEntry {
    std::string name;
    std::vector<std::string> arguments;
    std::string description = "description";
};

/// A library's `info`.
using HelpTable = std::vector<HelpEntry>;

/// What stands behind every library's `hepl` ("help"). The name "all" lists the whole table.
void printHelp(Console& console, const HelpTable& info, std::string_view name);

}  // namespace mirrowen
