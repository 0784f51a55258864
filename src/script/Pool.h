#pragma once

#include <string>
#include <vector>

#include "platform/base/Random.h"

namespace mirrowen {

using Names = std::vector<std::string>;

enum class LetterY { consonant, vowel };

/// Items that scenes draw without putting back, so that content does not repeat from visit to visit.
class Pool {
public:
    Pool(Names source, Random& random) : source_(std::move(source)), random_(random) {}

    /// With fewer than `needed` left, starts afresh and drops the leftovers.
    void refillBelow(int needed);

    /// Different items, after a refill if too few are left.
    Names draw(int count);
    std::string drawOne() { return draw(1).front(); }

    /// Letters that are all vowels or all consonants. The pool becomes what is left of that group.
    Names drawAlike(int count, LetterY y = LetterY::consonant);

    const Names& left() const { return left_; }

private:
    Names source_;
    Random& random_;
    Names left_;
};

/// The other vowels of a vowel, the other consonants of a consonant.
Names lettersLike(const std::string& letter, LetterY y = LetterY::consonant);

}  // namespace mirrowen
