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

TEST(SplitRecord, QuotePositionIsThatOfTheFirstQuote) {
  MergeState state;
  ParseSplitRecord("10 \"a\" \"b\"", state);
  EXPECT_EQ(state.splitQuotePos, 4);
  EXPECT_EQ(state.splitText, "a");
}

}  // namespace
}  // namespace rejoin
