/*
 * Works on byte strings with a few shared helpers. Position arguments pass through `fromStart`,
 * which resolves negative values, and `heldWithin`, which clamps the outcome, so a position
 * outside the text shortens a result instead of throwing. Searching, counting and the numeric
 * tests build a `Pattern` on each call, whereas `recase` and `splitBySub` look for literal
 * characters. Nothing is kept between calls, and texts go out as new strings, except from `slice`,
 * which returns a view into its argument.
 */
#include "script/lib/libString.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <stdexcept>

#include "script/lib/Pattern.h"
#include "script/lib/ascii.h"

namespace mirrowen::libString {
namespace {

std::string mapped(std::string_view str, char (*change)(char)) {
    std::string result(str);
    std::ranges::transform(result, result.begin(), change);
    return result;
}

char otherCase(char c) {
    return ascii::isLower(c) ? ascii::toUpper(c) : ascii::toLower(c);
}

/// Applies `change` wherever `piece` occurs. The piece is plain text, whatever characters it holds.
std::string recase(std::string_view str, std::string_view piece, char (*change)(char)) {
    std::string result(str);
    // An empty piece would be found at the same place again and again, and the loop would never
    // end.
    if (piece.empty()) return result;
    const std::string changed = mapped(piece, change);
    // The search runs over the untouched `str`. Its offsets fit `result` because a changed piece
    // keeps its length. Matches do not overlap: "aa" in "aaa" changes the first two characters
    // only.
    for (auto at = str.find(piece); at != str.npos; at = str.find(piece, at + piece.size())) {
        result.replace(at, piece.size(), changed);
    }
    return result;
}

/// The position as counted from the start. It may lie outside the text.
std::ptrdiff_t fromStart(std::string_view str, int position) {
    // In a text of five characters, -1 gives 5 and -5 gives 1, while -7 gives -1, which callers
    // leave to `heldWithin`.
    return position < 0 ? std::ssize(str) + position + 1 : position;
}

std::size_t heldWithin(std::string_view str, std::ptrdiff_t offset) {
    return static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(str)));
}

bool readsAs(std::string_view str, std::initializer_list<const char*> unsignedForms) {
    return std::ranges::any_of(unsignedForms, [str](const std::string& form) {
        // The `$` makes the whole text fit one form, not just its beginning. Sign and blanks are
        // added here, so the forms leave them out.
        return isStartsWith(str, "%s*[+-]?" + form + "%s*$");
    });
}

}  // namespace

const HelpTable info{
    {"chars", {"str"}},
    {"upperFirst", {"str"}},
    {"upperEach", {"str"}},
    {"upperSub", {"str", "i", "j"}},
    {"lowerFirst", {"str"}},
    {"lowerSub", {"str", "i", "j"}},
    {"isLower", {"str"}},
    {"isUpper", {"str"}},
    {"isStartsLower", {"str"}},
    {"isStartsUpper", {"str"}},
    {"swapCase", {"str", "i", "j"}},
    {"splitByStep", {"str", "step"}},
    {"clearSub", {"str", "sub"}},
    {"isIn", {"str", "sub"}},
    {"splitBySub", {"str", "sub"}},
    {"isAl", {"str"}},
    {"isNum", {"str"}},
    {"isAlNum", {"str"}},
    {"isHex", {"str"}},
    {"charAt", {"str", "i"}},
    {"count", {"str", "sub"}},
    {"insert", {"str", "index", "sub"}},
    {"isBlank", {"str"}},
    {"join", {"str", "..."}},
    {"splice", {"str", "index", "len", "sub"}},
    {"isStartsWith", {"str", "starts"}},
    {"isEndsWith", {"str", "ends"}},
};

void hepl(Console& console, std::string_view name) {
    printHelp(console, info, name);
}

std::string upperFirst(std::string_view str) {
    std::string result = mapped(str, ascii::toLower);
    if (!result.empty()) result.front() = ascii::toUpper(result.front());
    return result;
}

std::string lowerFirst(std::string_view str) {
    std::string result(str);
    if (!result.empty()) result.front() = ascii::toLower(result.front());
    return result;
}

Capitalised upperEach(std::string_view str) {
    Capitalised result{std::string(str)};
    // The offsets come from `str` and stay right for `result.text`, since a capitalised word is as
    // long as before. An apostrophe parts words: "it's" becomes "It'S" and counts as two.
    for (const auto [begin, end] : Pattern("%w+").findAll(str)) {
        result.text.replace(begin, end - begin, upperFirst(str.substr(begin, end - begin)));
        ++result.words;
    }
    return result;
}

std::string upperSub(std::string_view str, int i, int j) {
    // The slice is lower-cased before the search, so the part itself may stay as it is: "Ab ab"
    // with 1 and 2 looks for "ab" and gives "Ab AB".
    return recase(str, mapped(slice(str, i, j), ascii::toLower), ascii::toUpper);
}

std::string lowerSub(std::string_view str, int i, int j) {
    return recase(str, mapped(slice(str, i, j), ascii::toUpper), ascii::toLower);
}

std::string swapCase(std::string_view str, int i, int j) {
    // Here the slice is searched for as it stands: "Ab ab" with 1 and 2 gives "aB ab".
    return recase(str, slice(str, i, j), otherCase);
}

bool isLower(std::string_view str) {
    // Characters without case do not count against a text, so "123" passes both this test and
    // `isUpper`.
    return std::ranges::none_of(str, ascii::isUpper);
}

bool isUpper(std::string_view str) {
    return std::ranges::none_of(str, ascii::isLower);
}

bool isStartsLower(std::string_view str) {
    // `substr` turns an empty text into an empty view, which passes, where reading a first
    // character would be undefined.
    return isLower(str.substr(0, 1));
}

bool isStartsUpper(std::string_view str) {
    return isUpper(str.substr(0, 1));
}

bool isAl(std::string_view str) {
    return std::ranges::all_of(str, ascii::isLetter);
}

bool isAlNum(std::string_view str) {
    return std::ranges::all_of(str, ascii::isLetterOrDigit);
}

bool isBlank(std::string_view str) {
    return std::ranges::none_of(str, ascii::isLetterOrDigit);
}

bool isNum(std::string_view str) {
    // "3.", ".5" and "2e-5" all fit, but a lone "." does not, because every form demands a digit.
    return readsAs(str, {"%d+%.?%d*", "%d+%.?%d*[eE][+-]?%d+", "%.%d+", "%.%d+[eE][+-]?%d+", "0[xX]%x+"});
}

bool isHex(std::string_view str) {
    // The prefix needs a form of its own, as "x" is no hexadecimal digit.
    return readsAs(str, {"%x+", "0[xX]%x+"});
}

bool isIn(std::string_view str, std::string_view sub) {
    return count(str, sub) > 0;
}

bool isStartsWith(std::string_view str, std::string_view starts) {
    return Pattern(starts).matchesStart(str);
}

bool isEndsWith(std::string_view str, std::string_view ends) {
    return Pattern(ends).matchesEnd(str);
}

int count(std::string_view str, std::string_view sub) {
    return static_cast<int>(Pattern(sub).findAll(str).size());
}

std::string clearSub(std::string_view str, std::string_view sub) {
    std::string kept;
    std::size_t from = 0;
    for (const auto [begin, end] : Pattern(sub).findAll(str)) {
        // `from` stands at the end of the previous match, so each round copies the gap before the
        // next one, and the text behind the last match follows after the loop. This relies on
        // matches that come in order and do not overlap.
        kept += str.substr(from, begin - from);
        from = end;
    }
    kept += str.substr(from);
    return kept;
}

std::optional<std::string> charAt(std::string_view str, int i) {
    // A position outside the text yields an empty slice and so no character: in "abc", -1 gives
    // "c", while 0 and 4 give nothing.
    const std::string_view found = slice(str, i, i);
    if (found.empty()) return std::nullopt;
    return std::string(found);
}

// Turns an inclusive range counted from 1 into a half-open one counted from 0, which is why only
// the start loses one: "hello" with 2 and -2 becomes 1 to 4, "ell". A reversed range is empty. The
// view must not outlive the text behind `str`.
std::string_view slice(std::string_view str, int i, int j) {
    const std::size_t begin = heldWithin(str, fromStart(str, i) - 1);
    const std::size_t end = heldWithin(str, fromStart(str, j));
    return begin < end ? str.substr(begin, end - begin) : std::string_view{};
}

std::optional<Pieces> chars(std::string_view str) {
    return splitByStep(str, 1);
}

std::optional<Pieces> splitByStep(std::string_view str, int step) {
    // Checked ahead of the empty text, so a bad step throws even there. A step of 0 would keep the
    // loop below in place forever.
    if (step < 1) throw std::invalid_argument("A text cannot be split in steps of " + std::to_string(step));
    if (str.empty()) return std::nullopt;
    const auto length = static_cast<std::size_t>(step);
    Pieces pieces;
    for (std::size_t at = 0; at < str.size(); at += length) pieces.emplace_back(str.substr(at, length));
    return pieces;
}

Pieces splitBySub(std::string_view str, std::string_view sub) {
    // The separators form a set, not a phrase: "a, b|c" split by ", " gives "a", "b" and "c".
    const std::string separators = std::string(sub) + '|';
    Pieces pieces;
    for (auto begin = str.find_first_not_of(separators); begin != str.npos;) {
        const auto end = str.find_first_of(separators, begin);
        // For the last piece `end` is `npos`. `substr` then stops at the end of the text, and the
        // next search, starting from `npos`, finds nothing and ends the loop.
        pieces.emplace_back(str.substr(begin, end - begin));
        begin = str.find_first_not_of(separators, end);
    }
    return pieces;
}

std::string insert(std::string_view str, int index, std::string_view sub) {
    // Index 0 puts `sub` in front of the text, and -1 puts it behind the last character.
    return splice(str, index, 0, sub);
}

std::string splice(std::string_view str, int index, int len, std::string_view sub) {
    const std::ptrdiff_t cut = fromStart(str, index);
    // Both cuts are clamped separately, so a `len` that reaches past the end removes the whole
    // rest. "hello" with index 2, length 2 and "X" keeps "he" and "o" and gives "heXo".
    return join("", str.substr(0, heldWithin(str, cut)), sub, str.substr(heldWithin(str, cut + len)));
}

std::string toText(double number) {
    std::array<char, 32> buffer;
    // Fifteen significant digits hide binary rounding, and the general format drops trailing
    // zeros. The longest results, such as -1.23456789012346e-300, take 22 characters, so the
    // buffer cannot run out.
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number,
                                       std::chars_format::general, std::numeric_limits<double>::digits10);
    return {buffer.data(), written.ptr};
}

std::string join(std::string_view separator, const Pieces& pieces) {
    std::string joined;
    for (const std::string& piece : pieces) {
        // Compares addresses, not texts, so a later piece equal to the first still gets its
        // separator.
        if (&piece != &pieces.front()) joined += separator;
        joined += piece;
    }
    return joined;
}

}  // namespace mirrowen::libString
