#include <gtest/gtest.h>

#include <string>

#include "splitfile/split_record.h"

namespace splitfile {

void PrintTo(const Record& record, std::ostream* os) {
  *os << record.number << (record.comment ? " comment [" : " string [") << record.text << "]";
}

namespace {

// Every record BASSPLIT writes reads back as the same number, kind and text.
TEST(SplitRecord, ParseReadsBackWhatFormatWrote) {
  struct Case {
    Record record;
    Place place;
  };
  const Case cases[] = {
      {{1, false, "Enter the name"}, {1, 7, false}},
      {{12, false, "ab"}, {14, 3, true}},  // a passing record
      {{7, false, ""}, {7, 1, false}},
      {{7, false, "  blanks  around  "}, {7, 1, false}},
      {{7, false, "a: 'b REM c"}, {9, 12, false}},  // a colon, an apostrophe, REM
      {{7, false, " "}, {7, 1, false}},
      {{32767, false, "last"}, {65000, 200, false}},  // the last line that applies
      {{12, true, "' the total"}, {14, 30, false}},
      {{12, true, "REM the total"}, {14, 30, false}},
      {{12, true, "rem: lower case"}, {14, 30, false}},
      {{12, true, "' say \"hi\""}, {3, 4, false}},  // a comment may hold quotes
      {{12, true, "REM \"x"}, {3, 4, false}},
      {{12, true, "'"}, {3, 4, false}},
      {{12, true, ""}, {3, 4, false}},
      {{12, true, "'  : a:b  "}, {3, 4, false}},
      {{32767, true, "' end"}, {1, 1, false}},
  };
  for (const Case& c : cases) {
    std::string out;
    AppendRecord(c.record, c.place, out);
    SCOPED_TRACE(out);
    ASSERT_GE(out.size(), 2u);
    EXPECT_EQ(out.substr(out.size() - 2), "\r\n");
    const std::string_view raw = std::string_view(out).substr(0, out.size() - 2);
    EXPECT_EQ(raw.find_first_of("\r\n"), std::string_view::npos);
    const ParsedRecord parsed = ParseRecord(raw);
    EXPECT_EQ(parsed.record, c.record);
    EXPECT_FALSE(parsed.refused);
    EXPECT_EQ(parsed.quotePos != 0, !c.record.comment);
    EXPECT_EQ(RecordLineNumber(raw), c.record.number);
  }
}

TEST(SplitRecord, FormsAsWritten) {
  std::string out;
  AppendRecord({12, false, "Enter"}, {14, 9, false}, out);
  AppendRecord({12, false, "ab"}, {14, 3, true}, out);
  AppendRecord({12, true, "' the total"}, {14, 30, false}, out);
  EXPECT_EQ(out, "12 @14,9 \"Enter\"\r\n12 @14,3 pass \"ab\"\r\n12 @14,30: ' the total\r\n");
}

// Several records in one text: each line read back alone, in order.
TEST(SplitRecord, RecordsReadBackOneALine) {
  const Record records[] = {{5, false, "Good morning"}, {5, true, "' salutation"}, {6, false, ""}};
  std::string out;
  for (const Record& record : records) AppendRecord(record, {5, 1, false}, out);
  size_t from = 0;
  for (const Record& record : records) {
    const size_t end = out.find("\r\n", from);
    ASSERT_NE(end, std::string::npos);
    EXPECT_EQ(ParseRecord(std::string_view(out).substr(from, end - from)).record, record);
    from = end + 2;
  }
  EXPECT_EQ(from, out.size());
}

// A literal's text cannot hold a quote: such a record reads as refused.
TEST(SplitRecord, QuoteInLiteralIsRefused) {
  std::string out;
  AppendRecord({5, false, "Press \"Q\" to quit"}, {5, 7, false}, out);
  const ParsedRecord parsed = ParseRecord(std::string_view(out).substr(0, out.size() - 2));
  EXPECT_TRUE(parsed.refused);
  EXPECT_EQ(parsed.record.text, "Press ");
}

TEST(SplitRecord, RejoinSearches) {
  const std::string_view line = "A \"x'\" ' c \" REM";
  EXPECT_EQ(RejoinLiteralOpen(line, 0), 2u);
  EXPECT_EQ(RejoinLiteralClose(line, 2), 5u);
  EXPECT_EQ(RejoinCommentStart(line, 0), 4u);  // the apostrophe inside the literal
  EXPECT_EQ(RejoinCommentStart(line, 6), 7u);  // behind the closing quote
  EXPECT_EQ(RejoinLiteralOpen(line, 6), 11u);
  EXPECT_EQ(RejoinLiteralClose(line, 11), kNone);
  EXPECT_EQ(RejoinCommentStart(line, 9), 13u);  // past the apostrophe: the REM
  EXPECT_EQ(FindRem("X = reMainder", 0), 4u);
  EXPECT_EQ(FindRem("RE", 0), kNone);
  EXPECT_EQ(RejoinCommentStart("X", 3), kNone);
}

}  // namespace
}  // namespace splitfile
