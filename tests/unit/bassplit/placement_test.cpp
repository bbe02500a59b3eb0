// Which texts of a line get records, and why the others are left out.
#include "placement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "line_fixture.h"
#include "report.h"
#include "split_file.h"

namespace bassplit {
namespace {

// A text may show up in neither member: a metacommand, or a text that the options don't ask for
// and that needs no passing.
struct Outcome {
  std::string records;                // as written to the split file
  std::vector<std::string> leftOut;   // as /L lists them
};

Outcome Split(const std::string& source, const SplitOptions& options = {}) {
  const SourceLine line = MakeLine(source, 7, 9);
  std::vector<LineText> texts;
  FindLineTexts(line, texts);
  LinePlan plan;
  // PlanLine and FormatRecords must get the same texts vector that FindLineTexts filled from this
  // line.
  PlanLine(line, texts, options, plan);
  Outcome outcome;
  FormatRecords(line, texts, plan, outcome.records);
  for (const LeftOutText& text : plan.leftOut) outcome.leftOut.push_back(LeftOutLine(text));
  return outcome;
}

// A minLength of 0 turns no literal away, as no length is below it. The limit itself is long
// enough: with 5, the literal abcde still gets a full record.
SplitOptions Only(bool literals, bool comments, int32_t minLength = 0) {
  SplitOptions options;
  options.literals = literals;
  options.comments = comments;
  options.minLength = minLength;
  return options;
}

TEST(Placement, RecordsForEveryTextRejoinPutsInPlace) {
  struct Case {
    const char* what;
    std::string line;
    std::string records;
  };
  // A literal's record closes its quotes even where the source line does not, and a comment's
  // record puts a colon and a blank before the text. In the row with "it's" the apostrophe at
  // column 10 does no harm to the comment at column 14: the literal has a record of its own, so
  // the search for the comment goes on from behind it.
  const Case cases[] = {
      {"nothing", "X = 1", ""},
      {"literal and comment", "PRINT \"Hi\"; X  ' greet",
       "7 @9,7 \"Hi\"\r\n7 @9,16: ' greet\r\n"},
      {"empty literal", "A$ = \"\"", "7 @9,6 \"\"\r\n"},
      {"REM comment", "CLS: REM clear", "7 @9,6: REM clear\r\n"},
      {"comment with a colon", "' note: this", "7 @9,1: ' note: this\r\n"},
      {"apostrophe in a replaced literal", "PRINT \"it's\" ' x", "7 @9,7 \"it's\"\r\n7 @9,14: ' x\r\n"},
      {"unclosed literal at the end", "PRINT \"open  ", "7 @9,7 \"open  \"\r\n"},
      {"continued line", "PRINT \"a\"; _\r\n  \"b\" ' c",
       "7 @9,7 \"a\"\r\n7 @10,3 \"b\"\r\n7 @10,7: ' c\r\n"},
      {"metacommand is not split", "'$INCLUDE: 'QB.BI'", ""},
      {"DATA with its quoted items", "DATA x, \"y\"", "7 @9,9 \"y\"\r\n"},
      {"trailing blanks kept", "PRINT \"a \" ' b  ", "7 @9,7 \"a \"\r\n7 @9,12: ' b  \r\n"},
  };
  for (const Case& c : cases) {
    const Outcome outcome = Split(c.line);
    EXPECT_EQ(outcome.records, c.records) << c.what;
    // The streamed message is evaluated only when the check fails, which means that leftOut has an
    // element. That is why front() may be called here although the vector is empty in the passing
    // case.
    EXPECT_TRUE(outcome.leftOut.empty()) << c.what << ": " << outcome.leftOut.front();
  }
}

// Expected records and expected reasons stand side by side, because leaving out one text can
// change what REJOIN finds for the next one.
TEST(Placement, TextsRejoinWouldPutElsewhereAreLeftOut) {
  struct Case {
    const char* what;
    std::string line;
    std::string records;
    std::vector<std::string> leftOut;
  };
  // REJOIN looks for an apostrophe first and else for the letters REM, even inside a word. In "X =
  // REMAINDER: REM note" it would stop at column 5, not at the comment in column 16. A literal can
  // be found correctly and still be left out: behind "abc" and "d" the REM within FOREMAN, at
  // column 21, would be taken for a comment to realign. With an apostrophe behind REMAINDER, the
  // apostrophe wins and both records stand.
  const Case cases[] = {
      {"REM inside a word before a REM comment", "X = REMAINDER: REM note", "",
       {"  line 9, column 16, comment: REJOIN would take it from line 9, column 5"}},
      {"REM comment with an apostrophe in it", "REM it's", "",
       {"  line 9, column 1, comment: REJOIN would take it from line 9, column 7"}},
      {"quote in a comment", "PRINT \"a\" ' say \"hi\"", "7 @9,7 \"a\"\r\n",
       {"  line 9, column 11, comment: it holds a double quote"}},
      {"comment with the line going on", "X = 1 ' one _\r\nPRINT \"b\"", "7 @10,7 \"b\"\r\n",
       {"  line 9, column 7, comment: the line goes on behind it"}},
      {"quote in a comment before a continued literal", "X = 1 ' a\"b _\r\nPRINT \"c\"", "",
       {"  line 9, column 7, comment: the line goes on behind it",
        "  line 10, column 7, literal: REJOIN would take it from line 9, column 10"}},
      {"unclosed literal with the line going on", "PRINT \"a _\r\n; \"b\" ' c", "7 @10,7: ' c\r\n",
       {"  line 9, column 7, literal: it has no closing quote and the line goes on",
        "  line 10, column 3, literal: REJOIN would take it from line 9, column 7"}},
      {"apostrophe in a literal left out", "PRINT \"x _\r\n; \"it's\" ' c", "",
       {"  line 9, column 7, literal: it has no closing quote and the line goes on",
        "  line 10, column 3, literal: REJOIN would take it from line 9, column 7",
        "  line 10, column 10, comment: REJOIN would take it from line 10, column 6"}},
      {"two comments of a continued line", "X = 1 ' one _\r\nY = 2 ' two", "",
       {"  line 9, column 7, comment: the line goes on behind it",
        "  line 10, column 7, comment: REJOIN would take it from line 9, column 7"}},
      {"a REM comment before a continuation", "REM one _\r\nY = 2 ' two", "7 @10,7: ' two\r\n",
       {"  line 9, column 1, comment: the line goes on behind it"}},
      {"REM inside a word behind the literals", "PRINT \"abc\"; \"d\"; FOREMAN", "",
       {"  line 9, column 7, literal: a new length would make REJOIN move the text at line 9, column 21",
        "  line 9, column 14, literal: a new length would make REJOIN move the text at line 9, column 21"}},
      {"REM inside a word before the comment", "PRINT \"abc\"; REMAINDER ' x",
       "7 @9,7 \"abc\"\r\n7 @9,24: ' x\r\n", {}},
      {"REM right behind THEN", "IF A$ = \"y\" THEN REM x", "7 @9,18: REM x\r\n",
       {"  line 9, column 9, literal: a longer text would make REJOIN join the REM at line 9, column 18 to the "
        "word before it"}},
      {"REM behind THEN, an apostrophe in the literal", "IF A$ = \"it's\" THEN   REM x", "",
       {"  line 9, column 9, literal: a longer text would make REJOIN join the REM at line 9, column 23 to the "
        "word before it",
        "  line 9, column 23, comment: REJOIN would take it from line 9, column 12"}},
      {"apostrophe right behind THEN", "IF A$ = \"y\" THEN ' x", "7 @9,9 \"y\"\r\n7 @9,18: ' x\r\n", {}},
      {"REM behind a colon", "X$ = \"a\": REM x", "7 @9,6 \"a\"\r\n7 @9,11: REM x\r\n", {}},
      {"line feed in a literal", "PRINT \"a\nb\"", "", {"  line 9, column 7, literal: it holds a line feed"}},
      {"line feed in a comment", "' a\nb", "", {"  line 9, column 1, comment: it holds a line feed"}},
  };
  for (const Case& c : cases) {
    const Outcome outcome = Split(c.line);
    EXPECT_EQ(outcome.records, c.records) << c.what;
    EXPECT_EQ(outcome.leftOut, c.leftOut) << c.what;
  }
}

// A pass record names a literal that is not to be edited but that REJOIN must step over to reach a
// later text. It is written only where such a text follows and would otherwise be missed.
TEST(Placement, OptionsChooseTextsAndPassOverOthers) {
  struct Case {
    const char* what;
    std::string line;
    SplitOptions options;
    std::string records;
    std::vector<std::string> leftOut;
  };
  // With comments only, "it's" at column 7 and "b" at column 15 are both passed, so that the
  // search reaches the comment at column 19. Without an apostrophe in the way, the comment's
  // record stands alone. Before a wanted literal a short one is passed too, but the short "cd"
  // behind the last wanted one gets nothing. A text not asked for can still block another: the
  // apostrophe at column 15 makes "abc" stay out.
  const Case cases[] = {
      {"literals only", "PRINT \"a\"; \"b\" ' c", Only(true, false), "7 @9,7 \"a\"\r\n7 @9,12 \"b\"\r\n", {}},
      {"comments only", "PRINT \"a\" ' c", Only(false, true), "7 @9,11: ' c\r\n", {}},
      {"comments only, apostrophe in a literal", "PRINT \"it's\"; \"b\" ' c", Only(false, true),
       "7 @9,7 pass \"it's\"\r\n7 @9,15 pass \"b\"\r\n7 @9,19: ' c\r\n", {}},
      {"short literal before a long one", "PRINT \"ab\"; \"long one\"; \"cd\"", Only(true, true, 5),
       "7 @9,7 pass \"ab\"\r\n7 @9,13 \"long one\"\r\n", {}},
      {"short literals only", "PRINT \"ab\"; \"cd\" ' x", Only(true, true, 5), "7 @9,18: ' x\r\n", {}},
      {"short literal with an apostrophe", "PRINT \"a'\"; \"cd\" ' x", Only(true, true, 5),
       "7 @9,7 pass \"a'\"\r\n7 @9,13 pass \"cd\"\r\n7 @9,18: ' x\r\n", {}},
      {"a long literal is exactly long enough", "PRINT \"abcde\"", Only(true, true, 5),
       "7 @9,7 \"abcde\"\r\n", {}},
      {"comments only, passing and a comment the line goes on behind",
       "' a _\r\nPRINT \"it's\" ' b", Only(false, true),
       "7 @10,7 pass \"it's\"\r\n7 @10,14: ' b\r\n",
       {"  line 9, column 1, comment: the line goes on behind it"}},
      {"literals only, the comment found behind them", "PRINT \"a\"; X ' note", Only(true, false),
       "7 @9,7 \"a\"\r\n", {}},
      {"apostrophe in a literal not asked for behind", "PRINT \"abc\"; \"'\"", Only(true, true, 3), "",
       {"  line 9, column 7, literal: a new length would make REJOIN move the text at line 9, column 15"}},
      {"comments only, REM inside a word", "X = FOREMAN: REM z", Only(false, true), "",
       {"  line 9, column 14, comment: REJOIN would take it from line 9, column 7"}},
  };
  for (const Case& c : cases) {
    const Outcome outcome = Split(c.line, c.options);
    EXPECT_EQ(outcome.records, c.records) << c.what;
    // Texts that the options exclude must not be listed as left out; only wanted texts without a
    // record belong there.
    EXPECT_EQ(outcome.leftOut, c.leftOut) << c.what;
  }
}

// Positions here are offsets from 0, not the columns from 1 that records and reasons use.
TEST(Placement, RejoinSearchesAsRejoinDoes) {
  // The offsets that matter are the quotes at 2, 4 and 8, the apostrophe at 6 and the REM at 10;
  // the size is 13.
  const std::string line = "A \"b\" 'c\" REM";
  EXPECT_EQ(RejoinLiteralOpen(line, 0), 2u);
  // The closing search is given the offset of the opening quote and starts behind it; otherwise it
  // would return 2 again.
  EXPECT_EQ(RejoinLiteralClose(line, 2), 4u);
  EXPECT_EQ(RejoinLiteralOpen(line, 5), 8u);  // a quote in the comment counts
  EXPECT_EQ(RejoinLiteralClose(line, 8), std::string::npos);
  // A start beyond the end of the line must give npos, so a search may go on from one past the
  // last character.
  EXPECT_EQ(RejoinLiteralOpen(line, line.size() + 1), std::string::npos);
  EXPECT_EQ(RejoinCommentStart(line, 0), 6u);
  EXPECT_EQ(RejoinCommentStart(line, 5), 6u);   // from the closing quote on
  EXPECT_EQ(RejoinCommentStart(line, 8), 10u);  // past the apostrophe: the REM
  // Comment search knows nothing of literals: the apostrophe at 8 counts although it stands
  // between quotes.
  EXPECT_EQ(RejoinCommentStart("PRINT \"x'\"", 0), 8u);
  // Neither case nor word limits matter to the search for REM.
  EXPECT_EQ(RejoinCommentStart("X = reMainder", 0), 4u);
  EXPECT_EQ(RejoinCommentStart("REM don't", 0), 7u);  // an apostrophe wins
  EXPECT_EQ(RejoinCommentStart("X", 3), std::string::npos);
}

}  // namespace
}  // namespace bassplit
