// The report's lines: counts in words, the lines of the texts left out (the
// first ten), and the listing under /L.
#include "report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bassplit {
namespace {

// The reason is the same for literals and comments, so the listing can be checked for both kinds
// with one wording. The other place stays unset, as this reason names none.
LeftOutText At(int32_t line, bool literal = true) {
  LeftOutText text;
  text.line = line;
  text.column = 3;
  text.literal = literal;
  text.reason = LeftOutText::Reason::QuoteInComment;
  return text;
}

TEST(Report, CountsAndLinesLeftOut) {
  struct Case {
    const char* what;
    Bassplit state;
    std::vector<std::string> lines;
  };
  // Each state sets only the fields that its row is about; the rest keep their defaults, which the
  // first row pins down as zero counts and no further lines.
  Bassplit none;
  Bassplit one;
  one.literalRecords = 1;
  one.commentRecords = 1;
  one.passingRecords = 1;
  one.leftOut = {At(4)};
  Bassplit several;
  several.literalRecords = 12;
  several.leftOut = {At(2), At(2, false), At(5), At(9)};
  Bassplit many;
  for (int32_t line = 1; line <= 11; ++line) many.leftOut.push_back(At(line * 10));
  // Texts past REJOIN's reach are only counted, together with the first line concerned, and
  // leftOut stays empty. They therefore get a sentence of their own without the hint at /L.
  Bassplit beyond;
  beyond.literalRecords = 2;
  beyond.beyondLastLine = 1;
  beyond.firstLineBeyond = 40000;
  // Copied once several is complete, so that the two rows differ in the option alone: the listing
  // takes the place of the hint "/L tells why."
  Bassplit listed = several;
  listed.options.listLeftOut = true;
  const Case cases[] = {
      {"nothing", none, {"0 literals and 0 comments."}},
      {"one of each", one,
       {"1 literal and 1 comment, and 1 literal passed on the way.",
        "1 text left out, in line 4.  /L tells why."}},
      {"several in some lines", several,
       {"12 literals and 0 comments.", "4 texts left out, in lines 2, 5 and 9.  /L tells why."}},
      {"more lines than shown", many,
       {"0 literals and 0 comments.",
        "11 texts left out, in lines 10, 20, 30, 40, 50, 60, 70, 80, 90, 100 and more.  /L tells why."}},
      {"beyond the last numbered line", beyond,
       {"2 literals and 0 comments.",
        "1 text left out from line 40000 on: REJOIN's records reach only the first 32767 lines."}},
      {"listed", listed,
       {"12 literals and 0 comments.", "4 texts left out, in lines 2, 5 and 9.",
        "Left out, as REJOIN could not put them back in their place:",
        "  line 2, column 3, literal: it holds a double quote",
        "  line 2, column 3, comment: it holds a double quote",
        "  line 5, column 3, literal: it holds a double quote",
        "  line 9, column 3, literal: it holds a double quote"}},
  };
  // Whole vectors are compared, so a line that should not appear, such as a clause on passed
  // literals when there are none, fails the row too.
  for (const Case& c : cases) EXPECT_EQ(ReportLines(c.state), c.lines) << c.what;
}

// QuoteInComment has no row here, as the listing in the test above already shows its wording.
TEST(Report, EveryReasonSaysWhy) {
  struct Case {
    LeftOutText::Reason reason;
    // A 0 means that there is no other place. It changes the wording for OtherPlace, from "would
    // take it from" to "would not find it".
    int32_t otherLine;
    const char* line;
  };
  const Case cases[] = {
      {LeftOutText::Reason::OtherPlace, 7, "  line 2, column 3, literal: REJOIN would take it from line 7, column 9"},
      {LeftOutText::Reason::OtherPlace, 0, "  line 2, column 3, literal: REJOIN would not find it"},
      {LeftOutText::Reason::NoClosingQuote, 0,
       "  line 2, column 3, literal: it has no closing quote and the line goes on"},
      {LeftOutText::Reason::LineGoesOn, 0, "  line 2, column 3, literal: the line goes on behind it"},
      {LeftOutText::Reason::LineFeed, 0, "  line 2, column 3, literal: it holds a line feed"},
      {LeftOutText::Reason::RealignElsewhere, 7,
       "  line 2, column 3, literal: a new length would make REJOIN move the text at line 7, column 9"},
      {LeftOutText::Reason::JoinsRem, 7,
       "  line 2, column 3, literal: a longer text would make REJOIN join the REM at line 7, column 9 to the "
       "word before it"},
  };
  for (const Case& c : cases) {
    LeftOutText text = At(2);
    text.reason = c.reason;
    text.otherLine = c.otherLine;
    // Line and column are set together: both 0 for no place, or else column 9, which differs from
    // the text's own column 3 so that the two can't be confused.
    text.otherColumn = c.otherLine == 0 ? 0 : 9;
    EXPECT_EQ(LeftOutLine(text), c.line);
  }
}

}  // namespace
}  // namespace bassplit
