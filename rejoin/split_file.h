// The split file: one record a non-empty line, read one record ahead.
//   <blanks><-><digits> ... "text"        a string record (text up to the
//                                          next double quote, or to the end)
//   <blanks><digits>: ' comment            a comment record (text from the
//                                          second character after the ":")
#pragma once
#include <cstdint>
#include <string_view>

#include "merge_state.h"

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

// Leading blanks, an optional minus sign and the digits up to the first other
// character, taken modulo 65536 as a 16-bit number; 0 without digits.
int16_t RecordLineNumber(std::string_view record);

}  // namespace rejoin
