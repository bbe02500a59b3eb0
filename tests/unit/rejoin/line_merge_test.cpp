/*
 * Tests the editing of one logical source line by split file records. The functions share a
 * MergeState: splitText brings the new text, searchPos remembers how far the line has been dealt
 * with, and lengthChange adds up how much the literals have grown. String and comment records are
 * applied in file order, and RealignComment then uses the sum to move the comment back towards its
 * old column. MergedLine is read for the result at any point.
 */
#include <gtest/gtest.h>

#include <vector>

#include "line_merge.h"

namespace rejoin {
namespace {

// Position 0 stands for a line on which no record has been applied yet.
MergeState LineState(std::string line, int32_t searchPos = 0) {
  MergeState state;
  state.line = std::move(line);
  state.searchPos = searchPos;
  return state;
}

// Positions are 1-based and 0 means no comment. The search begins at searchPos, and REM in any
// case counts only if no apostrophe follows from there.
TEST(LineMerge, CommentStart) {
  struct Case {
    const char* line;
    int32_t searchPos;
    int32_t start;
  } const cases[] = {
      {"X = 1 ' set", 0, 7},
      {"X = 1 ' set", 8, 0},
      {"X = 1: REM set", 0, 8},
      {"X = 1: rem set", 0, 8},
      {"X = 1: Rem set", 0, 8},
      {"REMAINDER = 1", 0, 1},           // inside a longer word too
      {"REM a ' b", 0, 7},               // an apostrophe anywhere wins
      {"PRINT \"It's\" ' c", 0, 10},     // from the start: the one in the literal
      {"PRINT \"It's\" ' c", 12, 14},    // behind the replaced literal
      {"PRINT \"x\"", 0, 0},
      {"", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    MergeState state = LineState(c.line, c.searchPos);
    EXPECT_EQ(FindCommentStart(state), c.start);
    // The search turns a starting position of 0 into 1 and otherwise leaves it alone, so looking
    // for a comment does not use up any of the line.
    EXPECT_EQ(state.searchPos, c.searchPos == 0 ? 1 : c.searchPos);
  }
}

TEST(LineMerge, StringRecords) {
  struct Case {
    const char* line;
    int32_t searchPos;
    const char* text;
    const char* merged;
    int32_t newSearchPos;
    int32_t lengthChange;
  } const cases[] = {
      {"PRINT \"Hello\", X", 0, "Good morning", "PRINT \"Good morning\", X", 20, 7},
      {"PRINT \"a\"; \"b\"", 9, "Bee", "PRINT \"a\"; \"Bee\"", 16, 2},
      {"A$ = \"Text\"", 0, "", "A$ = \"\"", 7, -4},
      {"PRINT \"open", 0, "Offen bis", "PRINT \"Offen bis", 17, 5},
      {"PRINT \"", 0, "x", "PRINT \"x", 9, 1},
      {"PRINT \"a\" ' \"b\"", 9, "B", "PRINT \"a\" ' \"B\"", 15, 0},  // a quote is a quote
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    MergeState state = LineState(c.line, c.searchPos);
    state.splitText = c.text;
    ASSERT_TRUE(ApplyStringRecord(state));
    EXPECT_EQ(MergedLine(state), c.merged);
    EXPECT_EQ(state.searchPos, c.newSearchPos);
    EXPECT_EQ(state.lengthChange, c.lengthChange);
  }
}

TEST(LineMerge, RecordsThatDoNotFitLeaveTheLineAlone) {
  // Position 9 is the closing quote of the only literal, so no opening quote is left.
  MergeState state = LineState("PRINT \"a\"", 9);
  state.splitText = "b";
  EXPECT_FALSE(ApplyStringRecord(state));
  EXPECT_EQ(MergedLine(state), "PRINT \"a\"");
  EXPECT_EQ(state.lengthChange, 0);

  state = LineState("PRINT \"a\" ' c", 0);
  state.splitText = "x";
  // The line has 13 characters, so from 14 on its apostrophe at 11 is out of reach.
  state.searchPos = 14;
  EXPECT_FALSE(ApplyCommentRecord(state));
  EXPECT_EQ(MergedLine(state), "PRINT \"a\" ' c");
}

TEST(LineMerge, CommentRecordReplacesToTheEndOfTheLogicalLine) {
  // The continuation belongs to the comment and goes with it. The length change stays 0 because it
  // counts literals, and nothing stands behind a comment that could shift.
  MergeState state = LineState("X = 1 ' one _\r\n  ' two");
  state.splitText = "' eins";
  ASSERT_TRUE(ApplyCommentRecord(state));
  EXPECT_EQ(MergedLine(state), "X = 1 ' eins");
  EXPECT_EQ(state.lengthChange, 0);
}

TEST(LineMerge, Realignment) {
  struct Case {
    const char* line;
    int32_t searchPos;
    int32_t lengthChange;
    const char* realigned;
  } const cases[] = {
      {"PRINT \"Bye\" ' c", 11, -4, "PRINT \"Bye\"     ' c"},
      {"PRINT \"Byebye\"    ' c", 14, 3, "PRINT \"Byebye\" ' c"},
      {"PRINT \"Byebye\" ' c", 14, 3, "PRINT \"Byebye\"' c"},  // only blanks go
      {"PRINT \"Byebye\"' c", 14, 3, "PRINT \"Byebye\"' c"},
      {"PRINT \"Byebye\"  REM c", 14, 1, "PRINT \"Byebye\" REM c"},
      {"PRINT \"Byebye\"", 14, 3, "PRINT \"Byebye\""},        // no comment
      {"PRINT \"x\"; _\r\n  \"y\"   ' c", 19, 2, "PRINT \"x\"; _\r\n  \"y\" ' c"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    MergeState state = LineState(c.line, c.searchPos);
    state.lengthChange = c.lengthChange;
    RealignComment(state);
    EXPECT_EQ(MergedLine(state), c.realigned);
  }
}

// Several records on one line, applied and realigned as the merge does: each
// record sees the line as the records before it left it.
TEST(LineMerge, RecordsOfOneLineInTurn) {
  // The flag selects the kind of record: true for a literal, false for a comment.
  struct Record {
    bool string;
    const char* text;
  };
  struct Case {
    const char* line;
    std::vector<Record> records;
    const char* merged;  // as merged so far when a record did not fit
    bool fits;
  } const cases[] = {
      {"PRINT \"Hello\", X        ' greeting",
       {{true, "Good morning"}, {false, "' salutation"}},
       "PRINT \"Good morning\", X ' salutation", true},
      {"PRINT \"a\"; \"bb\"; \"c\"   ' n",
       {{true, "AAA"}, {true, ""}, {true, "CC"}},
       "PRINT \"AAA\"; \"\"; \"CC\"  ' n", true},
      // The literal's own apostrophe is passed over once the literal is replaced.
      {"PRINT \"It's\"; \"x\" ' c", {{true, "It's"}, {false, "' d"}}, "PRINT \"It's\"; \"x\" ' d", true},
      {"PRINT \"It's\"; \"x\" ' c", {{false, "' d"}}, "PRINT \"It' d", true},
      // A comment record first: the string record then searches the merged line from position 2.
      {"PRINT \"one\" ' first", {{false, "' erstens"}, {true, "eins"}}, "PRINT \"eins\"' erstens", true},
      {"PRINT \"one\" REM first", {{true, "1"}, {false, "REM erstens"}}, "PRINT \"1\"   REM erstens", true},
      {"PRINT \"one\" REM first", {{false, "rem x"}, {true, "1"}}, "PRINT \"1\"   rem x", true},
      {"PRINT \"one\"; _\r\n  \"two\"  ' c _\r\n  ' more",
       {{true, "1"}, {true, "twos"}, {false, "' k"}},
       "PRINT \"1\"; _\r\n  \"twos\"   ' k", true},
      {"PRINT \"open", {{true, "offen"}, {true, "x"}}, "PRINT \"offen", false},
      {"PRINT \"a\"; \"b\"", {{true, "A"}, {true, "B"}, {true, "C"}}, "PRINT \"A\"; \"B\"", false},
      {"PRINT \"a\" ' b", {{true, "A"}, {false, "' B"}, {false, "' C"}}, "PRINT \"A\" ' C", true},
      // The new text holds no comment start: nothing to realign.
      {"X = \"a\" REMARK", {{true, "abc"}, {false, "x"}}, "X = \"abc\" x", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // One state serves all records of the line, because position and length change must carry over
    // from one to the next.
    MergeState state = LineState(c.line);
    bool fits = true;
    for (const Record& record : c.records) {
      state.splitText = record.text;
      fits = record.string ? ApplyStringRecord(state) : ApplyCommentRecord(state);
      // A record that does not fit ends the line's turn. The records before it stay applied, but
      // the comment is not realigned.
      if (!fits) break;
    }
    // Realigning waits for the last record, when the sum of the changes is known; doing it after
    // each one would apply earlier changes again.
    if (fits && state.lengthChange != 0) RealignComment(state);
    EXPECT_EQ(fits, c.fits);
    EXPECT_EQ(MergedLine(state), c.merged);
  }
}

}  // namespace
}  // namespace rejoin
