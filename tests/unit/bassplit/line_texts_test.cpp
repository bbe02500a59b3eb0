// What BASIC takes for the literals and the comment of a line.
#include "line_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "line_fixture.h"

namespace bassplit {
namespace {

// Each text as "L:text" (a literal, "L?" when it has no closing quote),
// "C:text" (a comment) or "M:text" (a metacommand), with its start column.
std::vector<std::string> Texts(const std::string& source) {
  // MakeLine's default numbers serve here, since only the column of each text is shown and not its
  // line.
  const SourceLine line = MakeLine(source);
  std::vector<LineText> texts;
  FindLineTexts(line, texts);
  std::vector<std::string> shown;
  for (const LineText& text : texts) {
    // The closed flag is asked only of a literal and the metacommand flag only of the rest, so
    // each text gets exactly one of the four marks.
    std::string kind = text.IsLiteral() ? (text.closed ? "L" : "L?") : (text.metacommand ? "M" : "C");
    // PlaceOf turns the offset in the joined text into a column of the physical line that holds
    // it. In the continued row the literal b follows two blanks on its own line, so it shows as
    // L3, though its offset in the joined text is far larger.
    shown.push_back(kind + std::to_string(PlaceOf(line, text.start).column) + ":" +
                    std::string(text.Text(line.text)));
  }
  return shown;
}

// The order and the number of the texts count as well as their contents, since whole vectors are
// compared. A text found too many fails a row just as a missing one does.
TEST(LineTexts, LiteralsAndCommentsAsBasicReadsThem) {
  struct Case {
    const char* what;
    std::string line;
    std::vector<std::string> texts;
  };
  // A REM counts only as a whole word where a statement can start: in "CLS: REM clear" it stands
  // behind the colon, at column 6, while PRINT REM and REMAINDER give nothing. DATA switches off
  // both comment marks until a colon outside quotes, and a continuation does not end it. A literal
  // without a closing quote ends with its physical line, so it takes in the blank and the
  // underscore, as in "L?7:a _".
  const Case cases[] = {
      {"none", "X = 1", {}},
      {"empty line", "", {}},
      {"literal and comment", "PRINT \"Hi\"; X  ' greet", {"L7:Hi", "C16:' greet"}},
      {"two literals, one empty", "A$ = \"\" + \"b\"", {"L6:", "L11:b"}},
      {"unclosed literal", "PRINT \"open 'x", {"L?7:open 'x"}},
      {"apostrophe in a literal", "PRINT \"it's\"", {"L7:it's"}},
      {"quote in a comment", "' say \"hi\"", {"C1:' say \"hi\""}},
      {"REM at the start", "REM a note", {"C1:REM a note"}},
      {"rem in lower case", "rem a note", {"C1:rem a note"}},
      {"REM alone", "REM", {"C1:REM"}},
      {"REM after a colon", "CLS: REM clear", {"C6:REM clear"}},
      {"REM after a line number", "100 REM x", {"C5:REM x"}},
      {"REM after a label", "Start: REM x", {"C8:REM x"}},
      {"REM after THEN", "IF A THEN REM x", {"C11:REM x"}},
      {"REM after ELSE", "IF A THEN B ELSE REM x", {"C18:REM x"}},
      {"REM inside a word", "X = REMAINDER", {}},
      {"REM not at a statement start", "PRINT REM", {}},
      {"REM in a literal", "PRINT \"REM\"", {"L7:REM"}},
      {"REMARK is a name", "REMARK = 1 ' set", {"C12:' set"}},
      {"REM followed by a tab", "REM\tx", {"C1:REM\tx"}},
      {"metacommand", "'$INCLUDE: 'QB.BI'", {"M1:'$INCLUDE: 'QB.BI'"}},
      {"metacommand after REM", "REM $DYNAMIC", {"M1:REM $DYNAMIC"}},
      {"metacommand after blanks", "'  $STATIC", {"M1:'  $STATIC"}},
      {"dollar later is no metacommand", "' costs $5", {"C1:' costs $5"}},
      {"DATA apostrophe is data", "DATA don't, \"x'y\", z", {"L13:x'y"}},
      {"DATA REM is data", "DATA REM, 1", {}},
      {"a colon ends DATA", "DATA 1, 2: ' two", {"C12:' two"}},
      {"a quoted colon stays in DATA", "DATA \"a:b\", c'd", {"L6:a:b"}},
      {"DATA as part of a name", "DATAX = 1 ' d", {"C11:' d"}},
      {"continued literal and comment", "PRINT \"a\"; _\r\n  \"b\" ' c", {"L7:a", "L3:b", "C7:' c"}},
      {"comment in the first part", "X = 1 ' one _\r\nY = 2", {"C7:' one _"}},
      {"unclosed literal ends its part", "PRINT \"a _\r\n; \"b\"", {"L?7:a _", "L3:b"}},
      {"statement goes on over a continuation", "X = 1: _\r\nREM z", {"C1:REM z"}},
      {"DATA goes on over a continuation", "DATA a, _\r\nb'c", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Texts(c.line), c.texts) << c.what;
}

}  // namespace
}  // namespace bassplit
