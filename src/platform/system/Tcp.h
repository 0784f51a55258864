#pragma once

#include <string>

#include "platform/base/Time.h"

namespace mirrowen {

/// Whether a TCP connection can be made. Blocks, for `patience` at most.
bool canConnect(const std::string& host, int port, Ms patience);

}  // namespace mirrowen
