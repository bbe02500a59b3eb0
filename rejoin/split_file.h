// The split file (splitfile/split_record.h), read one record ahead: every
// non-empty line is one record.
#pragma once
#include <cstdint>
#include <string_view>

#include "state.h"

namespace rejoin {

// The next record into splitRecordNumber, splitQuotePos and splitText; the
// number is 0 when the split file is used up. splitText views into the split
// file's read-ahead until the record is kept.
void ReadSplitRecord(MergeState& state);

// Copies the record's text into the state, so that it outlasts further reads.
void KeepSplitRecord(MergeState& state);

// One raw record into the same three fields and splitRefused; splitText
// views into record. A string record with a further quote behind its text
// is refused; a record whose ":" comes before its first quote and whose
// text starts with an apostrophe or REM is a comment holding a quote.
void ParseSplitRecord(std::string_view record, MergeState& state);

}  // namespace rejoin
