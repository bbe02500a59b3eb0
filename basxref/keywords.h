// The reserved words of QuickBASIC 4.x and the Professional Development
// System, upper case, type suffix included where the word has one. A word
// that is on this list is never taken for a line label or a variable.
#pragma once
#include <cstdint>
#include <string_view>

namespace basxref {

// The keywords that the scanner acts on; every other one is Other.
enum class Keyword : uint8_t {
  None,  // not a keyword
  Other,
  Const,
  Data,
  Def,
  Else,
  End,
  Erl,
  Function,
  Gosub,
  Goto,
  On,
  Rem,
  Restore,
  Resume,
  Return,
  Run,
  Sub,
  Then,
  To,
};

// The word must already be in upper case.
Keyword FindKeyword(std::string_view upperWord);
inline bool IsKeyword(std::string_view upperWord) { return FindKeyword(upperWord) != Keyword::None; }

}  // namespace basxref
