/*
 * Checks how a Pool hands out names without repeats, when it refills, and how drawAlike() narrows
 * it to one group of letters. A fixed seed makes the draws repeatable.
 */
#include <gmock/gmock.h>

#include <set>

#include "script/Tables.h"

namespace mirrowen {
namespace {

TEST(Pool, RepeatsNothingUntilTooFewAreLeft) {
    Random random(1);
    Pool pool(Tables::number, random);
    std::set<std::string> seen;
    for (int visit = 0; visit < 3; ++visit) {
        for (const std::string& name : pool.draw(3)) EXPECT_TRUE(seen.insert(name).second);
    }
    EXPECT_EQ(pool.left().size(), 2u);
    // Two names cannot serve a draw of three, so the pool starts again with all 11 and keeps 8.
    pool.draw(3);
    EXPECT_EQ(pool.left().size(), 8u);
}

TEST(Pool, AlikeLettersAreAllVowelsOrAllConsonantsAndLeaveTheRestOfTheirGroup) {
    const struct {
        std::string first;
        LetterY y;
        std::string group;
    } cases[] = {{"e", LetterY::consonant, "aeiou"},
                 {"y", LetterY::vowel, "aeiouy"},
                 {"y", LetterY::consonant, "bcdfghjklmnpqrstvwxyz"}};
    for (const auto& each : cases) {
        Random random(1);
        // Holding one letter alone makes the first draw certain, and with it the group.
        Pool pool(Names(3, each.first), random);
        const Names drawn = pool.drawAlike(3, each.y);
        EXPECT_EQ(drawn.front(), each.first);
        std::string letters;
        // Drawn and remaining letters together must be the whole group, each once: for "e", three
        // drawn and two left.
        for (const Names& part : {drawn, pool.left()}) {
            for (const std::string& letter : part) letters += letter;
        }
        std::ranges::sort(letters);
        EXPECT_EQ(letters, each.group);
    }
}

}  // namespace
}  // namespace mirrowen
