// The split file, one record a line, in the forms REJOIN reads:
//   12 @14,9 "Enter the name"      a string record: the literal's text
//   12 @14,3 pass "ab"             one not asked for, written so that REJOIN
//                                  reaches the literals after it
//   12 @14,30: ' the total         a comment record: the comment from its
//                                  apostrophe or REM on
// 12 is the logical line as REJOIN counts it; @14,9 is the physical line
// and column in the source where the text starts (REJOIN skips it).
//
// The file is written under a new name beside the split file's and renamed
// into place once it is whole, so that a failed run leaves any earlier
// split file as it was.
#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include <string_view>

#include "line_texts.h"
#include "placement.h"
#include "source_line.h"
#include "split_state.h"

namespace bassplit {

// Appends the records of one line to out.
void FormatRecords(const SourceLine& line, const std::vector<LineText>& texts, const LinePlan& plan,
                   std::string& out);

// Each returns 0 or the error number of what failed.
// Creates the new file and opens it as file 2; newName is set to its name.
int16_t CreateSplitFile(std::string_view splitName, std::string& newName);
// Writes out to file 2 and empties it.
int16_t WriteSplitText(std::string& out);
// Closes file 2 and puts the new file in the split file's place, replacing
// an earlier split file. On a failure the new file is deleted, unless the
// earlier one is already gone (newKept).
int16_t PutSplitFileInPlace(std::string_view splitName, std::string_view newName, bool& newKept);
// Closes and deletes the new file after a failure.
void DiscardSplitFile(std::string_view newName);

}  // namespace bassplit
