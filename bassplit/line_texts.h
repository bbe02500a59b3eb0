// The texts of a logical line as BASIC reads them: string literals and the
// comment. A literal runs from a double quote to the next one in the same
// physical line, or to the end of that line when it is not closed. A
// comment runs from an apostrophe, or from the keyword REM at the start of a
// statement, to the end of its physical line. In a DATA statement an
// apostrophe or REM is data, not a comment; its quoted items are literals.
#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

#include "source_line.h"

namespace bassplit {

struct LineText {
  enum class Kind { Literal, Comment } kind = Kind::Literal;
  size_t start = 0;  // the opening quote; the apostrophe or the R of REM
  // Literal: its closing quote, or the end of its physical line when it is
  // not closed. Comment: the end of its physical line.
  size_t end = 0;
  bool closed = true;         // a literal with its closing quote
  bool metacommand = false;   // a comment that holds a metacommand ('$INCLUDE ...)
  size_t part = 0;            // the physical line of the logical one

  bool IsLiteral() const { return kind == Kind::Literal; }
  // The text a record carries: a literal between its quotes, a comment
  // from its apostrophe or REM on.
  std::string_view Text(std::string_view line) const {
    return IsLiteral() ? line.substr(start + 1, end - start - 1) : line.substr(start, end - start);
  }
};

// Where the text starts in the source.
inline SourcePlace PlaceOf(const SourceLine& line, const LineText& text) {
  return {line.firstPhysical + static_cast<int32_t>(text.part),
          static_cast<int32_t>(text.start - line.partStarts[text.part] + 1)};
}

// Every literal and comment of the line, left to right.
void FindLineTexts(const SourceLine& line, std::vector<LineText>& texts);

}  // namespace bassplit
