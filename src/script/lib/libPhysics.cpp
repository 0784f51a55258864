/*
 * Gives each distinct name one bit of a 32-bit mask, using the name's index in a growing list as
 * the bit number.
 */
#include "script/lib/libPhysics.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace mirrowen::libPhysics {

Bits Categories::getCategory(std::string_view name) {
    const auto bit = std::ranges::find(names_, name) - names_.begin();
    // An unknown name is found at the list's size, so a 33rd name lands on 32, too far for the
    // shift below.
    if (bit == std::numeric_limits<Bits>::digits) {
        throw std::length_error("No collision category is left for " + std::string(name));
    }
    if (bit == std::ssize(names_)) names_.emplace_back(name);
    return Bits{1} << bit;
}

Bits Categories::getMask(std::initializer_list<std::string_view> names) {
    Bits mask = 0;
    for (const std::string_view name : names) mask |= getCategory(name);
    return mask;
}

}  // namespace mirrowen::libPhysics
