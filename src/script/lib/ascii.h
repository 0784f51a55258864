/*
 * Classifies single bytes by comparing them with ASCII ranges, and changes the case of letters.
 * Bytes above 127 belong to no class and keep their value, whether `char` is signed or not.
 */
#pragma once

/// Character tests that, unlike <cctype>'s, ignore the locale and take any byte.
namespace mirrowen::ascii {

constexpr bool isLower(char c) {
    return c >= 'a' && c <= 'z';
}
constexpr bool isUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
constexpr bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
constexpr bool isLetter(char c) {
    return isLower(c) || isUpper(c);
}
constexpr bool isLetterOrDigit(char c) {
    return isLetter(c) || isDigit(c);
}
constexpr bool isHexDigit(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
constexpr bool isSpace(char c) {
    // The range covers tab, line feed, vertical tab, form feed and carriage return.
    return c == ' ' || (c >= '\t' && c <= '\r');
}
constexpr bool isPunctuation(char c) {
    return c >= '!' && c <= '~' && !isLetterOrDigit(c);
}

constexpr char toLower(char c) {
    // The sum is an `int`, hence the cast.
    return isUpper(c) ? static_cast<char>(c - 'A' + 'a') : c;
}
constexpr char toUpper(char c) {
    return isLower(c) ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace mirrowen::ascii
