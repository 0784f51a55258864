#pragma once

#include <bitset>
#include <string_view>
#include <vector>

namespace mirrowen::libString {

/// A search pattern.
///
///     .            any character
///     %a %l %u     a letter, a lower-case one, an upper-case one
///     %d %x %w     a digit, a hexadecimal digit, a letter or digit
///     %s %p        a blank, a punctuation mark; the capital of any class is its opposite
///     %.           the special character itself; round brackets are reserved and need the % too
///     [a-f%d_]     one of a set; [^...] is one that is not in it
///     * + ? -      after any of these: many or none, at least one, one or none, as few as possible
///     ^ $          first and last in the pattern: the start and the end of the text
class Pattern {
public:
    /// Byte offsets from 0; `end` lies just behind the match.
    struct Match {
        std::size_t begin;
        std::size_t end;
    };

    /// Throws `std::invalid_argument` for a malformed pattern.
    explicit Pattern(std::string_view source);

    /// From left to right, without overlaps. An empty match right behind another match is left out.
    std::vector<Match> findAll(std::string_view text) const;
    bool matchesStart(std::string_view text) const;
    bool matchesEnd(std::string_view text) const;

private:
    enum class Repeat { once, optional, longest, shortest };

    struct Item {
        std::bitset<256> accepted;
        Repeat repeat;
    };

    std::vector<std::size_t> matchEnds(std::string_view text, bool mustReachEnd) const;

    std::vector<Item> items_;
    bool atStart_ = false;
    bool atEnd_ = false;
};

}  // namespace mirrowen::libString
