// Which texts of a line get a record. A text gets a record only where
// REJOIN, searching as splitfile/split_record.h says, lands on the text
// itself, whatever the edited texts before it hold; every other text asked
// for is left out and said why.
#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

#include "line_texts.h"
#include "source_line.h"
#include "splitfile/split_record.h"
#include "state.h"

namespace bassplit {

// REJOIN's searches, the ones the records are checked against.
using splitfile::RejoinCommentStart;
using splitfile::RejoinLiteralClose;
using splitfile::RejoinLiteralOpen;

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
