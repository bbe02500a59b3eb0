#include <gtest/gtest.h>

#include "line_merge.h"

namespace rejoin {
namespace {

MergeState LineState(std::string line, int32_t searchPos = 0) {
  MergeState state;
  state.line = std::move(line);
  state.searchPos = searchPos;
  return state;
}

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
    EXPECT_EQ(state.line, c.merged);
    EXPECT_EQ(state.searchPos, c.newSearchPos);
    EXPECT_EQ(state.lengthChange, c.lengthChange);
  }
}

TEST(LineMerge, RecordsThatDoNotFitLeaveTheLineAlone) {
  MergeState state = LineState("PRINT \"a\"", 9);
  state.splitText = "b";
  EXPECT_FALSE(ApplyStringRecord(state));
  EXPECT_EQ(state.line, "PRINT \"a\"");
  EXPECT_EQ(state.lengthChange, 0);

  state = LineState("PRINT \"a\" ' c", 0);
  state.splitText = "x";
  state.searchPos = 14;
  EXPECT_FALSE(ApplyCommentRecord(state));
  EXPECT_EQ(state.line, "PRINT \"a\" ' c");
}

TEST(LineMerge, CommentRecordReplacesToTheEndOfTheLogicalLine) {
  MergeState state = LineState("X = 1 ' one _\r\n  ' two");
  state.splitText = "' eins";
  ASSERT_TRUE(ApplyCommentRecord(state));
  EXPECT_EQ(state.line, "X = 1 ' eins");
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
    EXPECT_EQ(state.line, c.realigned);
  }
}

}  // namespace
}  // namespace rejoin
