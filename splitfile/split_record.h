// The split file: one record a line, written by BASSPLIT, read by REJOIN.
//   12 @14,9 "Enter the name"      a string record: the literal's text
//   12 @14,3 pass "ab"             one not asked for, written so that REJOIN
//                                  reaches the literals after it
//   12 @14,30: ' the total         a comment record: the comment from its
//                                  apostrophe or REM on
// 12 is the logical line as REJOIN counts it; @14,9 is the physical line
// and column in the source where the text starts, for the reader (REJOIN
// skips what stands between the number and the first quote or ":").
//
// REJOIN does not know BASIC. It takes a string record's literal from the
// next double quote behind the last one it replaced (searchPos: the 1-based
// position of that closing quote, 0 at the start of a line), and a comment
// from the first apostrophe, else the first REM in any case (even inside a
// word), at or behind searchPos. BASSPLIT checks its records against the
// same searches, so that each text comes back where it was.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace splitfile {

constexpr size_t kNone = std::string_view::npos;

// What REJOIN reads of a record.
struct Record {
  // The logical line. Written as given; read as a 16-bit number (only 1 to
  // 32767 ever apply).
  int32_t number = 0;
  bool comment = false;  // a comment record, else a string record
  std::string_view text;
  bool operator==(const Record&) const = default;
};

// Where the text stands in the source, and whether the string record is a
// passing one; written for the reader, skipped by REJOIN.
struct Place {
  int32_t line = 0;
  int32_t column = 0;
  bool passing = false;
};

// Appends the record and its CR LF to out. A string record's text holds no
// double quote; a comment record's may, when it starts with its apostrophe
// or REM; neither holds a line end.
void AppendRecord(const Record& record, const Place& place, std::string& out);

struct ParsedRecord {
  Record record;  // text views into the raw record
  // 1-based position of the quote that opens a string record's text, 0 for
  // a comment record.
  int32_t quotePos = 0;
  // A string record with a further quote behind its text: the text held a
  // quote, which a BASIC literal cannot take.
  bool refused = false;
};

// One raw, non-empty line of the split file. A record whose ":" comes before
// its first quote and whose text starts with an apostrophe or REM is a
// comment record holding a quote.
ParsedRecord ParseRecord(std::string_view raw);

// Leading blanks, an optional minus sign and the digits up to the first other
// character, taken modulo 65536 as a 16-bit number; 0 without digits.
int16_t RecordLineNumber(std::string_view raw);

// The index of the first REM in any case at or after at (also inside a
// longer word), kNone when there is none.
inline size_t FindRem(std::string_view text, size_t at) {
  // Setting bit 5 folds R, E and M onto r, e and m and no other byte onto them.
  for (; at + 3 <= text.size(); ++at) {
    if ((text[at] | 0x20) == 'r' && (text[at + 1] | 0x20) == 'e' && (text[at + 2] | 0x20) == 'm')
      return at;
  }
  return kNone;
}

// The index of the double quote that the next string record opens at,
// kNone when there is none.
inline size_t RejoinLiteralOpen(std::string_view line, size_t searchPos) {
  return searchPos < line.size() ? line.find('"', searchPos) : kNone;
}

// The index of the literal's closing quote, kNone when it runs to the end
// of the line.
inline size_t RejoinLiteralClose(std::string_view line, size_t open) { return line.find('"', open + 1); }

// The index of the comment start that a comment record replaces from,
// kNone when there is none.
size_t RejoinCommentStart(std::string_view line, size_t searchPos);

}  // namespace splitfile
