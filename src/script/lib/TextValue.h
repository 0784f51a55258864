#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "script/lib/libString.h"

namespace mirrowen::libString {

/// A text with operators. They treat a text of digits like any other: "12" + 3 is "123".
class TextValue {
public:
    TextValue(std::string text = "") : text_(std::move(text)) {}
    TextValue(const char* text) : text_(text) {}

    const std::string& str() const { return text_; }
    operator std::string_view() const { return text_; }
    bool operator==(const TextValue&) const = default;

    friend TextValue operator+(const TextValue& a, const TextValue& b) { return a.text_ + b.text_; }
    friend TextValue operator+(const TextValue& a, double n) { return a.text_ + toText(n); }
    friend TextValue operator+(double n, const TextValue& a) { return toText(n) + a.text_; }

    /// Repeated.
    TextValue operator*(int times) const;
    TextValue operator^(int times) const { return *this * times; }
    friend TextValue operator*(int times, const TextValue& a) { return a * times; }

    /// Reversed.
    TextValue operator-() const { return std::string(text_.rbegin(), text_.rend()); }

    /// The pieces of `splitByStep`, and the last of them.
    std::optional<Pieces> operator/(int step) const { return splitByStep(text_, step); }
    std::optional<TextValue> operator%(int step) const;

    std::optional<TextValue> operator[](int i) const { return charAt(text_, i); }

    TextValue operator()(int i = 1) const { return (*this)(i, i); }
    TextValue operator()(int i, int j) const { return std::string(slice(text_, i, j)); }
    /// A copy with the first character of `replacement` at position `i`, if there is such a position.
    TextValue operator()(int i, std::string_view replacement) const;

private:
    std::string text_;
};

}  // namespace mirrowen::libString
