#pragma once

#include <iosfwd>

#include "playtest/Harness.h"

namespace mirrowen {

/// Reads the tool's command line. Throws `StartError` for what it does not understand.
HarnessOptions parsePlaytestOptions(const std::vector<std::string>& arguments, const SystemInfo& system);

/// Follows one command a line, and answers each with one line of JSON. See docs/playtest.md.
void runPlaytest(Harness& harness, std::istream& commands, std::ostream& answers);

}  // namespace mirrowen
