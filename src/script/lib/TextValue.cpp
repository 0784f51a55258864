/*
 * Holds the longer operators of `TextValue`; each returns a new value and leaves its operand
 * alone.
 */
#include "script/lib/TextValue.h"

namespace mirrowen::libString {

TextValue TextValue::operator*(int times) const {
    std::string repeated;
    // Zero or negative `times` gives an empty text.
    for (int round = 0; round < times; ++round) repeated += text_;
    return repeated;
}

std::optional<TextValue> TextValue::operator%(int step) const {
    const std::optional<Pieces> pieces = *this / step;
    if (!pieces) return std::nullopt;
    return pieces->back();
}

TextValue TextValue::operator()(int i, std::string_view replacement) const {
    if (!charAt(text_, i)) return *this;
    // Positions count from 1, offsets from 0.
    return splice(text_, i - 1, 1, replacement.substr(0, 1));
}

}  // namespace mirrowen::libString
