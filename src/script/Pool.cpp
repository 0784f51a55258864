/*
 * Deals out random items from a shrinking list, which is copied afresh from the full source once
 * it holds too few.
 */
#include "script/Pool.h"

namespace mirrowen {

void Pool::refillBelow(int needed) {
    if (std::ssize(left_) < needed) left_ = source_;
}

Names Pool::draw(int count) {
    refillBelow(count);
    Names drawn;
    while (std::ssize(drawn) < count) drawn.push_back(random_.take(left_));
    return drawn;
}

Names Pool::drawAlike(int count, LetterY y) {
    refillBelow(count);
    const std::string first = random_.pick(left_);
    // The group leaves out `first`. With the default `y`, "a" leaves only e, i, o and u, so a
    // count of 6 then refills from the source.
    left_ = lettersLike(first, y);
    Names drawn = draw(count - 1);
    drawn.insert(drawn.begin(), first);
    return drawn;
}

Names lettersLike(const std::string& letter, LetterY y) {
    const std::string vowels = y == LetterY::vowel ? "aeiouy" : "aeiou";
    const auto isVowel = [&vowels](char each) { return vowels.find(each) != std::string::npos; };
    Names alike;
    for (char other = 'a'; other <= 'z'; ++other) {
        if (other != letter.front() && isVowel(other) == isVowel(letter.front()))
            alike.emplace_back(1, other);
    }
    return alike;
}

}  // namespace mirrowen
