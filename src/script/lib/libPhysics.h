#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace mirrowen::libPhysics {

using Bits = std::uint32_t;

/// Collision categories by name. A name keeps its bit for as long as this object lives.
class Categories {
public:
    /// A new name gets the next free bit. Throws `std::length_error` when none is left.
    Bits getCategory(std::string_view name);
    /// The union of these categories.
    Bits getMask(std::initializer_list<std::string_view> names);

private:
    std::vector<std::string> names_;  // in the order of their bits
};

}  // namespace mirrowen::libPhysics
