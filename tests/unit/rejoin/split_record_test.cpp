#include <gtest/gtest.h>

#include "split_file.h"

namespace rejoin {
namespace {

struct RecordCase {
  const char* record;
  int16_t number;
  bool stringRecord;
  const char* text;
};

TEST(SplitRecord, NumberKindAndText) {
  const RecordCase cases[] = {
      {"5 \"Good morning\"", 5, true, "Good morning"},
      {"5: ' salutation", 5, false, "' salutation"},
      {"   12 PRINT \"A\" and the rest", 12, true, "A"},  // before the quote: ignored
      {"7 \"\"", 7, true, ""},
      {"7 \"runs to the end", 7, true, "runs to the end"},
      {"7 \"", 7, true, ""},
      {"3:' no blank", 3, false, " no blank"},  // the character after ":" goes
      {"3: REM a: b", 3, false, "REM a: b"},     // the first ":" counts
      {"4' F", 4, false, "' F"},                  // no ":": from the second character
      {"4:", 4, false, ""},
      {"9 ' it \"has\" quotes", 9, true, "has"},  // any quote makes a string record
      {"-3 \"x\"", -3, true, "x"},
      {"- 3 \"x\"", 0, true, "x"},
      {"+3 \"x\"", 0, true, "x"},
      {"\t3 \"x\"", 0, true, "x"},  // only blanks are skipped
      {"x3 \"x\"", 0, true, "x"},
      {"12abc: y", 12, false, "y"},
      {"32767 \"x\"", 32767, true, "x"},
      {"32768 \"x\"", -32768, true, "x"},  // taken as a 16-bit number
      {"65541 \"x\"", 5, true, "x"},
      {"0005 \"x\"", 5, true, "x"},
  };
  for (const RecordCase& c : cases) {
    SCOPED_TRACE(c.record);
    MergeState state;
    ParseSplitRecord(c.record, state);
    EXPECT_EQ(state.splitRecordNumber, c.number);
    EXPECT_EQ(state.splitQuotePos != 0, c.stringRecord);
    EXPECT_EQ(state.splitText, c.text);
  }
}

// A literal cannot hold a double quote: a string record with one more
// behind its text is refused (its text as read stays what the record says
// up to the quote). A comment can: a record whose ":" stands before its first
// quote and whose text starts with an apostrophe or REM stays a comment record.
TEST(SplitRecord, QuotesInsideTexts) {
  struct Case {
    const char* record;
    bool stringRecord;
    bool refused;
    const char* text;
  };
  const Case cases[] = {
      {"5 @5,7 \"Press \"Q\" to quit\"", true, true, "Press "},
      {"5 \"a\" \"b\"", true, true, "a"},
      {"5 \"a\"\"", true, true, "a"},
      {"5 \"a\" and more", true, false, "a"},
      {"5 \"Say \"hi", true, false, "Say "},
      {"5 @5,14: ' say \"hi\"", false, false, "' say \"hi\""},
      {"5: REM \"x\"", false, false, "REM \"x\""},
      {"5:rem\"x\"", true, false, "x"},  // the text would start at "em": no comment
      {"5: rEm \"x", false, false, "rEm \"x"},
      {"5: PRINT \"x\"", true, false, "x"},  // no comment text: a string record
      {"5: \"x\"", true, false, "x"},
      {"5 ' it \"has\" quotes", true, false, "has"},  // no ":" in front
      {"5 \"a: 'b\"", true, false, "a: 'b"},        // the ":" behind the quote
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    MergeState state;
    ParseSplitRecord(c.record, state);
    EXPECT_EQ(state.splitQuotePos != 0, c.stringRecord);
    EXPECT_EQ(state.splitRefused, c.refused);
    EXPECT_EQ(state.splitText, c.text);
  }
}

TEST(SplitRecord, QuotePositionIsThatOfTheFirstQuote) {
  MergeState state;
  ParseSplitRecord("10 \"a\" \"b\"", state);
  EXPECT_EQ(state.splitQuotePos, 4);
  EXPECT_EQ(state.splitText, "a");
}

}  // namespace
}  // namespace rejoin
