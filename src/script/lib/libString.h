#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "script/lib/help.h"

/// Text functions. Positions count bytes from 1, or from -1 back from the end, and a range includes both its
/// ends. Letters and digits are those of ASCII.
namespace mirrowen::libString {

using Pieces = std::vector<std::string>;

extern const HelpTable info;
/// "Help".
void hepl(Console& console, std::string_view name = "all");

// Case

/// The rest of the text goes to lower case.
std::string upperFirst(std::string_view str);
/// The rest of the text stays as it is.
std::string lowerFirst(std::string_view str);

struct Capitalised {
    std::string text;
    int words = 0;
};
/// `upperFirst` for every run of letters and digits.
Capitalised upperEach(std::string_view str);

/// Wherever the part from `i` to `j` occurs in lower case, it goes to upper case.
std::string upperSub(std::string_view str, int i = 1, int j = -1);
/// Wherever the part from `i` to `j` occurs in upper case, it goes to lower case.
std::string lowerSub(std::string_view str, int i = 1, int j = -1);
/// Wherever the part from `i` to `j` occurs, its case is swapped.
std::string swapCase(std::string_view str, int i = 1, int j = -1);

// Tests. All but `isNum` and `isHex` hold for an empty text.

/// No upper-case letter.
bool isLower(std::string_view str);
/// No lower-case letter.
bool isUpper(std::string_view str);
bool isStartsLower(std::string_view str);
bool isStartsUpper(std::string_view str);
/// Letters alone.
bool isAl(std::string_view str);
bool isAlNum(std::string_view str);
/// Neither letter nor digit.
bool isBlank(std::string_view str);
/// A decimal number, or a hexadecimal one after 0x. Blanks may stand around it.
bool isNum(std::string_view str);
bool isHex(std::string_view str);

// Searching, with the patterns of Pattern.h. A malformed one throws `std::invalid_argument`.

bool isIn(std::string_view str, std::string_view sub);
bool isStartsWith(std::string_view str, std::string_view starts);
bool isEndsWith(std::string_view str, std::string_view ends);
int count(std::string_view str, std::string_view sub);
/// Removes every match; by default, all that is no letter.
std::string clearSub(std::string_view str, std::string_view sub = "%A");

// Cutting and joining

std::optional<std::string> charAt(std::string_view str, int i);
/// Whatever of the range lies outside the text is left out.
std::string_view slice(std::string_view str, int i, int j);

/// Nothing for an empty text.
std::optional<Pieces> chars(std::string_view str);
/// The last piece may be shorter. Nothing for an empty text; a step below 1 throws `std::invalid_argument`.
std::optional<Pieces> splitByStep(std::string_view str, int step = 1);
/// Every character of `sub` separates, and so does "|". No piece is empty.
Pieces splitBySub(std::string_view str, std::string_view sub);

/// Puts `sub` behind position `index`.
std::string insert(std::string_view str, int index, std::string_view sub);
/// Puts `sub` in place of the `len` characters behind position `index`.
std::string splice(std::string_view str, int index, int len, std::string_view sub);

/// A number as people write it: 3 and 0.3, not 3.000000 and 0.30000000000000004.
std::string toText(double number);
inline std::string toText(std::string_view text) {
    return std::string(text);
}

std::string join(std::string_view separator, const Pieces& pieces);

/// Each part is a text or a number.
template <class... Parts>
std::string join(std::string_view separator, const Parts&... parts) {
    return join(separator, Pieces{toText(parts)...});
}

}  // namespace mirrowen::libString
