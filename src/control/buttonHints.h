#pragma once

#include <string>

namespace mirrowen {

/// What the binding is called on the device itself, with a blank in front: " (A)". Empty if it is not known.
std::string buttonHint(const std::string& displayName, const std::string& binding);

}  // namespace mirrowen
