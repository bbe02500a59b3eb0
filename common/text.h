// Text functions with the conventions that BASIC programs of this suite rely
// on: 1-based positions, forgiving bounds, upper-casing of a-z only, trimming
// of blanks and NULs but never tabs. Texts are byte strings.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dos {

std::string TrimLeft(std::string_view text);   // leading blanks and NULs
std::string TrimRight(std::string_view text);  // trailing blanks and NULs
std::string UpperCase(std::string_view text);  // a-z only
// One byte upper-cased as UpperCase does, and the letters it knows.
constexpr char UpperChar(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
constexpr bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// 1-based position of pattern at or after start, 0 when none; an empty
// pattern gives start when start <= length, a start of 0 gives 0.
int32_t FindText(int32_t start, std::string_view text, std::string_view pattern);
// Start 0, negative or past the end gives ""; a negative count means "the rest".
std::string MidText(std::string_view text, int32_t start, int32_t count = -1);
std::string LeftText(std::string_view text, int32_t count);
std::string RightText(std::string_view text, int32_t count);
// Code of the first byte, -1 for the empty text.
int CharCode(std::string_view text);

// A number as BASIC prints it: a blank (or "-") then the digits.
std::string DecimalText(int32_t number);
// count blanks; nothing for a count of 0 or less.
std::string Blanks(int32_t count);

// A command tail split into arguments at blanks and tabs outside double
// quotes; the quotes go, a backslash is an ordinary character.
std::vector<std::string> SplitTail(std::string_view tail);

}  // namespace dos
