/*
 * Checks how string literals in a line of BASIC source become calls such as PROGCS$(1). CodeEnd
 * finds where the code of a line stops, and that column is the limit passed to
 * HasExcludedStatement, which looks for the keywords that leave a line unconverted. ConvertLine
 * works on a State whose literal table and counters carry over from call to call, so the expected
 * numbers depend on the order of the cases. The last tests cover the declaration line and the
 * report's number column.
 */
#include "scanner.h"

#include <gtest/gtest.h>

#include <string>

#include "driver.h"

namespace litmover {
namespace {

using namespace std::string_literals;

// Each test gets a table of its own, so numbering starts at 1 again. The keyword order here
// decides which element of the counts belongs to which keyword.
State StateFor(int16_t minLength) {
  State state;
  state.arguments.sourceBaseName = "PROG";
  state.arguments.minLength = minLength;
  state.excludedKeywords = {"CONST", "DATA", "INPUT", "ALIAS"};
  state.literalTable.Allocate(100);
  return state;
}

// Columns count from 1: in the second case the apostrophe in column 9 is inside the literal, so
// the one in column 13 ends the code. If only blanks or NULs come before the mark, the result is
// 1, not the mark's own column. REM needs no word break before it (THEOREM gives 5), but a letter,
// digit, $ or dot after it makes it part of a name.
TEST(CodeEnd, MarksOutsideLiterals) {
  struct Case {
    std::string line;
    int32_t end;
  };
  const Case cases[] = {
      {"PRINT 1", kNoCommentMark},
      {"PRINT \"a'b\" ' note", 13},
      {"PRINT \"REM\": REM note", 14},
      {"PRINT \"a_b\" _", 13},
      {"X = 1 ' \"q\"", 7},
      {"' whole line", 1},
      {"   REM whole line", 1},
      {"\0 \0'x"s, 1},
      {"\tREM x", 2},  // a tab is code
      {"REMAINDER = 1", kNoCommentMark},
      {"REM$ = A$", kNoCommentMark},
      {"rem.x = 1: rem1 = 2", kNoCommentMark},
      {"THEOREM x", 5},
      {"X = 1: REM", 8},
      {"X = 1:REM\tY", 7},
      {"PRINT \"open ' quote", kNoCommentMark},
      {"", 1},
      {"   ", 1},
  };
  for (const Case& c : cases) EXPECT_EQ(CodeEnd(c.line), c.end) << c.line;
}

// A keyword counts once per line, so two INPUT statements still give 1. A blank or NUL must follow
// it; a tab does not do.
TEST(HasExcludedStatement, KeywordsAsStatementsOnly) {
  struct Case {
    std::string line;
    bool excluded;
    std::array<int32_t, kKeywordCount> counts;  // CONST, DATA, INPUT, ALIAS
  };
  const Case cases[] = {
      {"CONST A$ = \"x\"", true, {1, 0, 0, 0}},
      {"  const a$ = \"x\"", true, {1, 0, 0, 0}},
      {"IF X THEN:CONST A = 1", true, {1, 0, 0, 0}},
      {"\0CONST A = 1"s, true, {1, 0, 0, 0}},
      {"CONST\0A = 1"s, true, {1, 0, 0, 0}},
      {"DATA \"x\", 1", true, {0, 1, 0, 0}},
      {"LINE INPUT \"x\"; A$", true, {0, 0, 1, 0}},
      {"DECLARE SUB X ALIAS \"y\" ()", true, {0, 0, 0, 1}},
      {"OPEN \"DATA.TXT\" FOR INPUT AS 1", true, {0, 0, 1, 0}},
      {"DATA 1: INPUT A: CONST B = 2: INPUT C", true, {1, 1, 1, 0}},
      {"CONSTANT$ = \"x\"", false, {}},
      {"A$ = INPUT$(3)", false, {}},
      {"CONST\tA = 1", false, {}},
      {"CONST", false, {}},  // the end of the line does not count
      {"X.CONST A", false, {}},
      {"PRINT \"INPUT \"", false, {}},
      {"PRINT \"x\" ' INPUT x", false, {}},  // after the limit
  };
  for (const Case& c : cases) {
    std::array<int32_t, kKeywordCount> counts{};
    const State state = StateFor(5);
    EXPECT_EQ(HasExcludedStatement(c.line, CodeEnd(c.line), state.excludedKeywords, counts), c.excluded)
        << c.line;
    EXPECT_EQ(counts, c.counts) << c.line;
  }
}

TEST(ConvertLine, Substitutions) {
  struct Case {
    std::string line;
    std::string converted;
  };
  // One table for all lines, so the numbers run on: Hello 1, abcdef 2, Hello, world 3, ...
  const Case cases[] = {
      {"A$ = \"Hello\" ' \"Hello\"", "A$ =  PROGCS$(1) ' \"Hello\""},
      {"B$ = \"it's\" + B$ ' x", "B$ = \"it's\" + B$ ' x"},
      {"PRINT \"abcdef\" _ \"ghijkl\"", "PRINT  PROGCS$(2) _ \"ghijkl\""},
      {"PRINT \"Hello, world\": X$ = \"abc\"", "PRINT  PROGCS$(3): X$ = \"abc\""},
      {"PRINT \"Hello\"; \"Hello\"", "PRINT  PROGCS$(1);  PROGCS$(1)"},
      {"PRINT \"Total:\"; \"EUR", "PRINT  PROGCS$(4); \"EUR"},
      {"PRINT \"\", \"Hi\"", "PRINT \"\", \"Hi\""},
      {"PRINT \"moved\" '$NOCHECK", "PRINT \"moved\" '$NOCHECK"},
      {"X$ = \"'$N inside\"", "X$ = \"'$N inside\""},
      {"\"abcdef\"", " PROGCS$(2)"},
      {"X$=\"abcdef\"+\"ABCDEF\"", "X$= PROGCS$(2)+ PROGCS$(5)"},
      {"X$ = \"" + std::string(255, 'L') + "\"", "X$ =  PROGCS$(6)"},
      {"X$ = \"" + std::string(256, 'M') + "\"", "X$ = \"" + std::string(256, 'M') + "\""},
      {"PRINT \"tab\tin\"", "PRINT  PROGCS$(7)"},
      {"CONST A$ = \"Hello\"", "CONST A$ = \"Hello\""},
      {"REM \"Hello\"", "REM \"Hello\""},
  };
  // The minimum of 5 is inclusive: "Hello" is replaced, "it's" with 4 characters stays. At the
  // upper end 255 characters still go and 256 stay.
  State state = StateFor(5);
  for (const Case& c : cases) EXPECT_EQ(ConvertLine(c.line, state), c.converted) << c.line;
  EXPECT_EQ(state.literalTable.UniqueCount(), 7);
  // Repeats count here but not in the table: 7 different literals, 11 replacements.
  EXPECT_EQ(state.substitutionCount, 11);
  EXPECT_EQ(state.excludedLineCounts, (std::array<int32_t, kKeywordCount>{1, 0, 0, 0}));
}

TEST(ConvertLine, FullTableLeavesTheLiteralAsItWas) {
  State state = StateFor(1);
  // Replaces the table of 100 with one of a single place: "a" takes it, "b" overflows, and the
  // second "a" is still found as number 1.
  state.literalTable.Allocate(1);
  EXPECT_EQ(ConvertLine("PRINT \"a\"; \"b\"; \"a\"", state), "PRINT  PROGCS$(1); \"b\";  PROGCS$(1)");
  EXPECT_EQ(state.substitutionCount, 2);
  EXPECT_EQ(state.literalTable.OverflowCount(), 1);
}

TEST(ConvertLine, NumbersHaveNoBlank) {
  State state = StateFor(1);
  state.arguments.sourceBaseName = "X";
  // Fills the table in order, so the literal "12" gets number 12.
  for (int i = 1; i <= 12; ++i) ConvertLine("A$ = \"" + std::to_string(i) + "\"", state);
  EXPECT_EQ(ConvertLine("A$ = \"12\"", state), "A$ =  XCS$(12)");
}

TEST(Header, DeclarationLine) {
  EXPECT_EQ(DeclarationLine("PROG", "07-04-1991"),
            "Declare Function PROGCS$ (BYVAL LiteralString%)   'Converted 07-04-1991");
}

// Wider numbers are shown whole rather than cut to another figure.
TEST(Report, ReportNumberIsSixColumns) {
  struct Case {
    int32_t number;
    const char* text;
  };
  // A number of 0 or more keeps a blank before it even when that makes seven columns, as 100000
  // does.
  const Case cases[] = {{0, "     0"},      {2, "     2"},      {548, "   548"},
                        {-5, "    -5"},     {99999, " 99999"},  {100000, " 100000"},
                        {-99999, "-99999"}, {-131068, "-131068"}};
  for (const Case& c : cases) EXPECT_EQ(ReportNumber(c.number), c.text) << c.number;
}

}  // namespace
}  // namespace litmover
