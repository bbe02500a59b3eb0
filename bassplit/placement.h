// Which texts of a line get a record. REJOIN does not know BASIC: it takes
// a string record's literal from the next double quote after the last one
// it replaced, and a comment from the first apostrophe (else the first REM,
// even inside a word) behind that. A text gets a record only where REJOIN,
// so searching, lands on the text itself, whatever the edited texts before
// it hold; every other text asked for is left out and said why.
#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

#include "line_texts.h"
#include "source_line.h"
#include "split_state.h"

namespace bassplit {

// REJOIN's searches. searchPos is REJOIN's SearchPos: the 1-based position
// of the last replaced literal's closing quote, 0 at the start of a line.
// The index of the double quote that the next string record opens at, npos
// when there is none; the index of its closing quote, npos when the
// literal runs to the end of the line; the index of the comment start.
size_t RejoinLiteralOpen(std::string_view line, size_t searchPos);
size_t RejoinLiteralClose(std::string_view line, size_t open);
size_t RejoinCommentStart(std::string_view line, size_t searchPos);

struct PlannedRecord {
  size_t text = 0;       // index into the line's texts
  bool passing = false;  // a literal not asked for that a later text needs
};

// The records of one line, in file order, and the texts left out.
struct LinePlan {
  std::vector<PlannedRecord> records;
  std::vector<LeftOutText> leftOut;
  std::vector<size_t> literals;  // the line's literals, kept for its storage
};

void PlanLine(const SourceLine& line, const std::vector<LineText>& texts, const SplitOptions& options,
              LinePlan& plan);

// True when the text is one the user asked for.
bool IsWanted(const LineText& text, const SplitOptions& options);

}  // namespace bassplit
