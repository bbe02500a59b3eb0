// The split file, one record a line, in the forms REJOIN reads:
//   12 @14,9 "Enter the name"      a string record: the literal's text
//   12 @14,3 pass "ab"             one not asked for, written so that REJOIN
//                                  reaches the literals after it
//   12 @14,30: ' the total         a comment record: the comment from its
//                                  apostrophe or REM on
// 12 is the logical line as REJOIN counts it; @14,9 is the physical line
// and column in the source where the text starts (REJOIN skips it).
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "line_texts.h"
#include "placement.h"
#include "source_line.h"
#include "split_state.h"

namespace bassplit {

// Appends the records of one line to out.
void FormatRecords(const SourceLine& line, const std::vector<LineText>& texts, const LinePlan& plan,
                   std::string& out);

// Writes out to the split file (file 2) and empties it, comparing it with
// an earlier split file when one is open for that; 0 or the error.
int16_t WriteSplitText(Bassplit& state, std::string& out);

}  // namespace bassplit
