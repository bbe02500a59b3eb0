// The reserved words of QuickBASIC 4.x and the Professional Development
// System, upper case, type suffix included where the word has one. A word
// that is on this list is never taken for a line label or a variable.
#pragma once
#include <string_view>

namespace basxref {

// The word must already be in upper case.
bool IsKeyword(std::string_view upperWord);

}  // namespace basxref
