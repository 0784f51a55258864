/*
 * Checks the text functions and the TextValue operators built around them. Pattern rows run
 * through both clearSub and count, so the text left over and the number of matches have to agree.
 * Positions count from 1 at the front and from -1 at the back; those outside the text are expected
 * to be clamped, to change nothing or to give no value, not to fail.
 */
#include "script/lib/libString.h"

#include <gmock/gmock.h>

#include <climits>

#include "script/lib/TextValue.h"

namespace mirrowen::libString {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(LibString, PatternsMatchWhatTheyShould) {
    const struct {
        // left is what remains once the matches are removed. Matches do not overlap: "aa" is found
        // once in "aaa" and leaves "a". An empty pattern matches "ab" three times, before, between
        // and after its letters, but "%a*" matches once, with no further empty match at the end.
        const char *text, *pattern, *left;
        int matches;
    } cases[] = {
        {"banana", "an", "ba", 2},
        {"aaa", "aa", "a", 1},
        {"a.c abc", "a.c", " ", 2},
        {"a.c abc", "a%.c", " abc", 1},
        {"aZ9 _", "%a", "9 _", 2},
        {"aZ9 _", "%l", "Z9 _", 1},
        {"aZ9 _", "%u", "a9 _", 1},
        {"aZ9 _", "%D", "9", 4},
        {"aZ9 _", "%w", " _", 3},
        {"aZ9 _", "%x", "Z _", 2},
        {"aZ9 _", "%p", "aZ9 ", 1},
        {"a \t\nb", "%s+", "ab", 1},
        {"caf\xc3\xa9", "%A", "caf", 2},
        {"abcd-1", "[b-c%d]", "ad-", 3},
        {"abcd-1", "[^b-c]", "bc", 4},
        {"a-]b", "[]a-]", "b", 3},
        {"aaa", "^a", "aa", 1},
        {"aba", "a$", "ab", 1},
        {"a$b^", "$b^", "a", 1},
        {"5$ (x)", "%(x%)", "5$ ", 1},
        {"<a>x<b>", "<.*>", "", 1},
        {"<a>x<b>", "<.->", "x", 2},
        {"color colour", "colou?r", " ", 2},
        {"aaab", "a*ab", "", 1},
        {"ab", "a?ab", "", 1},
        {"ab", "", "ab", 3},
        {"ab", "%a*", "", 1},
    };
    for (const auto& [text, pattern, left, matches] : cases) {
        EXPECT_EQ(clearSub(text, pattern), left) << pattern;
        EXPECT_EQ(count(text, pattern), matches) << pattern;
    }
    // With no pattern given, the digit, the space and the hyphen go and the letters stay.
    EXPECT_EQ(clearSub("a1 b-C"), "abC");
}

TEST(LibString, StartsAndEndsAreAnchored) {
    EXPECT_TRUE(isStartsWith("play12", "%a+"));
    EXPECT_FALSE(isStartsWith("play12", "%d"));
    // Searching from the left finds "aa" at the first letter; the match that counts starts at the
    // second and reaches the end.
    EXPECT_TRUE(isEndsWith("aaa", "aa"));
    // The lazy "%d-" would be content with nothing, but has to stretch over "12" to reach the end.
    EXPECT_TRUE(isEndsWith("play12", "y%d-"));
    EXPECT_FALSE(isEndsWith("play12", "%a"));
}

TEST(LibString, BadPatternsNeitherCrashNorHang) {
    // The text is empty, so a malformed pattern has to be refused even where there is nothing to
    // match.
    for (const char* pattern : {"%", "[a", "[", "[^", "[a-", "[a%", "[]", "%q", "(a"}) {
        EXPECT_THROW(isIn("", pattern), std::invalid_argument) << pattern;
    }
    // Forty "a*" can share out 2000 letters in an astronomical number of ways, and the missing "b"
    // makes all of them fail. Plain backtracking would not finish.
    EXPECT_FALSE(isIn(std::string(2000, 'a'), TextValue("a*") * 40 + "b"));
}

TEST(LibString, ChangesCase) {
    EXPECT_EQ(upperFirst("hELLO wORLD"), "Hello world");
    EXPECT_EQ(lowerFirst("HELLO"), "hELLO");
    EXPECT_EQ(upperFirst("") + lowerFirst("") + swapCase(""), "");
    // "2ND" counts as a word although it starts with a digit, and its letters are still lowered.
    const auto [text, words] = upperEach("hELLO wORLD, 2ND");
    EXPECT_EQ(text, "Hello World, 2nd");
    EXPECT_EQ(words, 3);
    // The chosen part is "Ab", yet what is raised is its lower-case form "ab", wherever that
    // occurs; the "Ab" itself stays. lowerSub mirrors this: the part "Ab" turns "AB" into "ab".
    EXPECT_EQ(upperSub("Ab ab ab", 1, 2), "Ab AB AB");
    EXPECT_EQ(lowerSub("AB Ab", -2), "ab Ab");
    EXPECT_EQ(swapCase("aB ab aB", 1, 2), "Ab ab Ab");
    // An end before the start selects an empty part, which changes nothing.
    EXPECT_EQ(swapCase("aB", 2, 1), "aB");
}

// Read as a pattern, the open bracket would be refused, and "a.c" would also match "abc".
TEST(LibString, ThePartWhoseCaseChangesIsNoPattern) {
    EXPECT_EQ(upperSub("50% (off"), "50% (OFF");
    EXPECT_EQ(lowerSub("50% (OFF"), "50% (off");
    EXPECT_EQ(swapCase("a.c abc", 1, 3), "A.C abc");
}

TEST(LibString, TellsKindsOfText) {
    // Empty text passes the tests of letters and blanks but is neither a number nor hexadecimal.
    // Digits do not spoil isLower or isUpper, and punctuation counts as blank. isNum needs the 0x
    // before hexadecimal digits, isHex does not.
    const struct {
        bool (*test)(std::string_view);
        Pieces yes, no;
    } cases[] = {
        {isLower, {"", "a1"}, {"aB"}},
        {isUpper, {"", "A1"}, {"Ab"}},
        {isStartsLower, {"", "aB", "1B"}, {"Ab"}},
        {isStartsUpper, {"", "Ab", "1b"}, {"aB"}},
        {isAl, {"", "aB"}, {"a1"}},
        {isAlNum, {"", "a1"}, {"a 1"}},
        {isBlank, {"", " ?!"}, {" 1", "a"}},
        {isNum, {"1", " -1.5e+3 ", "5.", ".5", "+.5E2", "0xFf"}, {"", ".", "1e", "1 2", "0x", "ff", "inf"}},
        {isHex, {"ff", " 0x1A ", "10"}, {"", "fg", "1.5", "0x"}},
    };
    for (const auto& [test, yes, no] : cases) {
        for (const std::string& text : yes) EXPECT_TRUE(test(text)) << text;
        for (const std::string& text : no) EXPECT_FALSE(test(text)) << text;
    }
}

TEST(LibString, SplitsAndJoins) {
    EXPECT_THAT(chars("ab").value(), ElementsAre("a", "b"));
    EXPECT_FALSE(chars(""));
    EXPECT_THAT(splitByStep("abcde", 2).value(), ElementsAre("ab", "cd", "e"));
    EXPECT_THAT(splitByStep("abab", 2).value(), ElementsAre("ab", "ab"));
    EXPECT_THAT(splitByStep("a", 3).value(), ElementsAre("a"));
    EXPECT_THROW(splitByStep("a", 0), std::invalid_argument);
    // The second argument is a set of separators in which "]" has no special meaning. The bar
    // separates although it is not listed, and empty pieces are dropped.
    EXPECT_THAT(splitBySub(",a,b|c,,d]e", ",]"), ElementsAre("a", "b", "c", "d", "e"));
    EXPECT_THAT(splitBySub("|", ""), IsEmpty());
    // An empty argument still gets its separator, and numbers print without exponent or rounding
    // noise.
    EXPECT_EQ(join("-", "", "a", 100000, 0.1 + 0.2), "-a-100000-0.3");
    EXPECT_EQ(join("-"), "");
}

TEST(LibString, PositionsCountFromEitherEndAndMayLieOutside) {
    EXPECT_EQ(insert("12", 1, "3"), "132");
    EXPECT_EQ(insert("ab", 0, "x"), "xab");
    EXPECT_EQ(insert("ab", -1, "x"), "abx");
    EXPECT_EQ(splice("abcde", 1, 2, "X"), "aXde");
    // Start plus count would overflow an int here.
    EXPECT_EQ(splice("ab", INT_MAX, INT_MAX, "X"), "abX");
    EXPECT_EQ(slice("abc", INT_MIN, INT_MAX), "abc");
    EXPECT_EQ(charAt("abc", -1), "c");
    // Three letters have the positions 1 to 3 and -3 to -1, so these lie just outside.
    for (const int outside : {0, 4, -4}) EXPECT_FALSE(charAt("abc", outside)) << outside;
}

TEST(LibString, Operators) {
    const TextValue text = "12345";
    // A call with a number and a text replaces one character: -5 is the first of five, while 6
    // lies outside and changes nothing.
    const std::pair<TextValue, std::string> cases[] = {
        {text + "6", "123456"},
        {text + 0, "123450"},
        {0 + text, "012345"},
        {2 * text, "1234512345"},
        {text ^ 2, "1234512345"},
        {text * -1, ""},
        {-text, "54321"},
        {text[2].value(), "2"},
        {text(), "1"},
        {text(3), "3"},
        {text(2, -2), "234"},
        {text(1, "xy"), "x2345"},
        {text(-1, "x"), "1234x"},
        {text(-5, "x"), "x2345"},
        {text(6, "x"), "12345"},
        {(text % 3).value(), "45"},
    };
    for (const auto& [result, expected] : cases) EXPECT_EQ(result.str(), expected);
    // Division cuts pieces of three; the remainder operator above gives the short last piece,
    // "45".
    EXPECT_THAT((text / 3).value(), ElementsAre("123", "45"));
    EXPECT_FALSE(text[0]);
    EXPECT_FALSE(TextValue() % 2);
}

}  // namespace
}  // namespace mirrowen::libString
