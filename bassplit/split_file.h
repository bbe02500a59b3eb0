// Writing the split file: the records of a line, in the forms of
// splitfile/split_record.h.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "line_texts.h"
#include "placement.h"
#include "source_line.h"
#include "state.h"

namespace bassplit {

// Appends the records of one line to out.
void FormatRecords(const SourceLine& line, const std::vector<LineText>& texts, const LinePlan& plan,
                   std::string& out);

// Writes out to the split file (file 2) and empties it, comparing it with
// an earlier split file when one is open for that; 0 or the error.
int16_t WriteSplitText(Bassplit& state, std::string& out);

}  // namespace bassplit
