/*
 * Feeds single source lines to the scanner and checks what it reports for each: the label,
 * references, procedure events, constants, includes and problems. Most tests go through Scan,
 * which runs a list of lines through one scanner and gathers the findings into one result; Text
 * turns each reference into a short string for the tables. Tests that look at flags or procedure
 * events call ScanLine themselves. The order of the lines matters, since the scanner carries an
 * open statement from one line to the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scanner.h"

namespace basxref {
namespace {

// A reference as "KIND:KEY", so a table can list them.
std::string Text(const FoundReference& r) {
  // Indexed by the numeric value of the kind, so the order must follow the enumeration; a kind
  // added there needs its entry at the same place here. Two kinds share the text TRAP, and the
  // tables cannot tell them apart.
  static const char* const kKinds[] = {"GOTO", "GOSUB", "TRAP", "TRAP", "THEN", "ELSE",
                                       "RESTORE", "RESUME", "RETURN", "RUN"};
  return std::string(kKinds[static_cast<int>(r.kind)]) + ":" + r.key;
}

// Findings of several lines together. Only labels keeps one entry per line, so its index is the
// line's index; the other members do not tell which line they came from.
struct Scanned {
  std::vector<std::string> labels;      // per physical line, "" when none
  std::vector<std::string> references;  // of all lines
  bool erl = false;
  std::string problem;
  std::vector<std::string> includes;
};

// One scanner serves all lines, so that continued statements work, and a new one is made for each
// call, so that no case affects the next.
Scanned Scan(const std::vector<std::string>& lines) {
  Scanner scanner;
  LineFindings f;
  Scanned result;
  for (const std::string& line : lines) {
    scanner.ScanLine(line, f);
    // Copied at once, because f is filled again by the next line.
    result.labels.push_back(f.hasLabel ? std::string(f.label) : std::string());
    for (const FoundReference& r : f.references) result.references.push_back(Text(r));
    result.erl = result.erl || f.erl;
    // Keeps the first problem; a later line cannot replace or clear it.
    if (result.problem.empty()) result.problem = f.problem;
    if (f.hasInclude) result.includes.push_back(f.include);
  }
  return result;
}

using Refs = std::vector<std::string>;

struct ReferenceCase {
  std::string line;
  Refs references;
};

TEST(Scanner, FindsEveryKindOfReference) {
  // Keys are compared in their normal form: 0200 is found as 200 and Done as DONE. In 100ELSE the
  // number must end before the E instead of taking it for an exponent, as in 1.5E+3. RUN with a
  // string names a program, not a label. A name after THEN counts only if the statement ends
  // there, so "Show 3" is taken as a call and "x = 1" as an assignment.
  const ReferenceCase cases[] = {
      {"GOTO 100", {"GOTO:100"}},
      {"goto Done", {"GOTO:DONE"}},
      {"GOSUB 0200", {"GOSUB:200"}},
      {"IF a THEN 300", {"THEN:300"}},
      {"IF a THEN 300 ELSE 400", {"THEN:300", "ELSE:400"}},
      {"IF a THEN PRINT ELSE 400", {"ELSE:400"}},
      {"IF a GOTO 310", {"GOTO:310"}},
      {"IF a THEN GOTO Fin ELSE GOSUB 20", {"GOTO:FIN", "GOSUB:20"}},
      {"RESTORE 500", {"RESTORE:500"}},
      {"RESTORE Tables", {"RESTORE:TABLES"}},
      {"RESTORE", {}},
      {"RESUME 600", {"RESUME:600"}},
      {"RESUME NEXT", {}},
      {"RESUME", {}},
      {"RETURN 700", {"RETURN:700"}},
      {"RETURN Again", {"RETURN:AGAIN"}},
      {"RETURN", {}},
      {"RUN 800", {"RUN:800"}},
      {"RUN \"OTHER.BAS\"", {}},
      {"ON n GOTO 10, 20,30", {"TRAP:10", "TRAP:20", "TRAP:30"}},
      {"ON n GOSUB A1, B2", {"TRAP:A1", "TRAP:B2"}},
      {"ON ERROR GOTO Handler", {"TRAP:HANDLER"}},
      {"ON LOCAL ERROR GOTO 90", {"TRAP:90"}},
      {"ON KEY(1) GOSUB 11", {"TRAP:11"}},
      {"ON TIMER(5) GOSUB Tick", {"TRAP:TICK"}},
      {"ON PLAY(3) GOSUB 12", {"TRAP:12"}},
      {"ON STRIG(0) GOSUB 13", {"TRAP:13"}},
      {"ON COM(1) GOSUB 14", {"TRAP:14"}},
      {"ON PEN GOSUB 15", {"TRAP:15"}},
      {"ON UEVENT GOSUB 16", {"TRAP:16"}},
      {"X = 1: GOTO 17: PRINT", {"GOTO:17"}},
      {"GOTO100", {"GOTO:100"}},
      {"IF X THEN200", {"THEN:200"}},
      {"GO TO 18", {"GOTO:18"}},
      {"IF a THEN 100ELSE 200", {"THEN:100", "ELSE:200"}},
      {"IF a THEN 100ELSE200", {"THEN:100", "ELSE:200"}},
      {"ON x GOTO 10,20ELSE", {"TRAP:10", "TRAP:20"}},
      // Not references.
      {"PRINT \"GOTO 100\"", {}},
      {"PRINT 1 ' GOTO 100", {}},
      {"REM GOTO 100", {}},
      {"PRINT : REM GOTO 100", {}},
      {"DATA GOTO 100, 'x", {}},
      {"PRINT GOTOX", {}},
      // Run together, a name can look like a keyword and a number; counting
      // it only keeps a label.
      {"X = 100: Y = THEN1", {"THEN:1"}},
      {"FOR i = 1 TO 10", {}},
      {"PRINT 1.5E+3, 10#, &H100", {}},
      // DATA ends at a colon outside a quoted item.
      {"DATA \"a:b\", c: GOTO 19", {"GOTO:19"}},
      {"DATA it's: GOTO 21", {"GOTO:21"}},
      // A name after THEN that ends the statement may be a label.
      {"IF a THEN Quit", {"THEN:QUIT"}},
      {"IF a THEN Quit ELSE Stay", {"THEN:QUIT", "ELSE:STAY"}},
      {"IF a THEN x = 1", {}},
      {"IF a THEN Show 3", {}},
  };
  for (const ReferenceCase& c : cases) {
    const Scanned s = Scan({c.line});
    EXPECT_EQ(s.references, c.references) << c.line;
    // An empty list must mean that the line holds no reference, not that the scanner gave up on
    // it.
    EXPECT_EQ(s.problem, "") << c.line;
  }
}

// The label is reported as written, with its leading zeros and colon; LabelKey brings it to the
// form used for matching. A number needs no colon, a name does, and a name with a type sign such
// as a$ is no label.
TEST(Scanner, ReadsTheLabelThatBeginsALine) {
  const std::pair<std::string, std::string> cases[] = {
      {"100 PRINT", "100"},
      {"0100", "0100"},
      {"Start: PRINT", "Start:"},
      {"Start:", "Start:"},
      {"a.b2: CLS", "a.b2:"},
      {"  20 PRINT", "20"},
      {"CLS: PRINT", ""},       // a keyword is no label
      {"END:", ""},
      {"Start : PRINT", ""},    // the colon must follow at once
      {"x = 1", ""},
      {"a$: PRINT", ""},
      {"' 100", ""},
      {"", ""},
  };
  for (const auto& [line, label] : cases) EXPECT_EQ(Scan({line}).labels[0], label) << line;
}

// The number that begins the line is reported as a label and not as a reference.
TEST(Scanner, ALabelCountsForTheRestOfItsLine) {
  const Scanned s = Scan({"10 GOTO 20: ON x GOSUB 30, Fin"});
  EXPECT_EQ(s.labels[0], "10");
  EXPECT_EQ(s.references, (Refs{"GOTO:20", "TRAP:30", "TRAP:FIN"}));
}

TEST(Scanner, AContinuedLineGoesOnWithTheStatement) {
  const Scanned s = Scan({"ON n GOTO 10, _", "20, _", "   30", "40 PRINT", "IF a THEN _", "50"});
  // A continued line begins with no label, whatever it starts with.
  EXPECT_EQ(s.labels, (std::vector<std::string>{"", "", "", "40", "", ""}));
  EXPECT_EQ(s.references, (Refs{"TRAP:10", "TRAP:20", "TRAP:30", "THEN:50"}));
}

// The doubt is reported with the line after the underscore, which is why the flags are read after
// the second ScanLine. That line is still scanned as a fresh one: its label and its GOTO are both
// found, and continues stays false.
TEST(Scanner, AnUnderscoreInACommentOrLiteralMayContinueTheLine) {
  Scanner scanner;
  LineFindings f;
  for (const std::string first :
       {"PRINT 1 ' see below _", "PRINT \"open _", "DATA 1, 2 _", "REM _", "PRINT 1; _ ' goes on?"}) {
    scanner.ScanLine(first, f);
    scanner.ScanLine("100 GOTO 200", f);
    EXPECT_TRUE(f.mayContinue) << first;
    EXPECT_FALSE(f.continues) << first;
    EXPECT_TRUE(f.hasLabel) << first;
    ASSERT_EQ(f.references.size(), 1u) << first;  // read as code all the same
  }
  // An ordinary line in between removes the doubt, so the line after it is reported without the
  // flag.
  scanner.ScanLine("PRINT 1", f);
  scanner.ScanLine("100 PRINT", f);
  EXPECT_FALSE(f.mayContinue);
}

// A dot belongs to the name, so ERL.A is another name, just as ERLX is.
TEST(Scanner, ERLIsFoundInCodeOnly) {
  EXPECT_TRUE(Scan({"IF ERL = 100 THEN RESUME NEXT"}).erl);
  EXPECT_TRUE(Scan({"PRINT erl"}).erl);
  EXPECT_FALSE(Scan({"PRINT \"ERL\" ' ERL"}).erl);
  EXPECT_FALSE(Scan({"PRINT ERLX, ERL.A"}).erl);
}

TEST(Scanner, AGotoWithoutATargetIsNotUnderstood) {
  // A label is missing, malformed or not a plain constant in these lines. IF a THEN100ELSE200 is
  // refused as well, although THEN200 alone and THEN 100ELSE200 with a blank are understood.
  for (const std::string line : {"GOTO", "GOTO : PRINT", "ON x GOTO 10,", "GOSUB a$", "GOTO 1.5",
                                 "GOTO (10)", "ON x GOTO 10, \"20\"", "IF a THEN100ELSE200",
                                 "X = GOSUB1A"})
    EXPECT_NE(Scan({line}).problem, "") << line;
  // A target of 0 is valid after ON ERROR GOTO and must not be reported as a problem.
  EXPECT_EQ(Scan({"ON ERROR GOTO 0"}).problem, "");
}

// The metacommand has to open the comment or follow another one, so a word such as "see" before it
// turns it into plain text. Blanks around the file name are dropped, and text after the closing
// quote is ignored.
TEST(Scanner, FollowsIncludeMetacommands) {
  EXPECT_EQ(Scan({"'$INCLUDE: 'QB.BI'"}).includes, (std::vector<std::string>{"QB.BI"}));
  EXPECT_EQ(Scan({"REM $include:'sub\\DEFS.BI'"}).includes, (std::vector<std::string>{"sub\\DEFS.BI"}));
  EXPECT_EQ(Scan({"' $DYNAMIC $INCLUDE : ' X.BI ' more"}).includes, (std::vector<std::string>{"X.BI"}));
  EXPECT_EQ(Scan({"PRINT \"'$INCLUDE: 'X.BI'\""}).includes, (std::vector<std::string>{}));
  EXPECT_EQ(Scan({"' see $INCLUDE: 'X.BI'"}).includes, (std::vector<std::string>{}));
  // No colon, no quotes, no closing quote and an empty name: each one is reported, so that an
  // include is not silently lost.
  for (const std::string line : {"'$INCLUDE", "'$INCLUDE: X.BI", "'$INCLUDE: 'X.BI", "'$INCLUDE: ''"}) {
    const Scanned s = Scan({line});
    EXPECT_NE(s.problem, "") << line;
  }
}

TEST(Scanner, ToldWhereProceduresBeginAndEnd) {
  Scanner scanner;
  LineFindings f;
  struct Case {
    std::string line;
    ProcedureEvent event;
    char kind;
    std::string name;
  };
  // The name keeps its case and type sign. One findings object is used for all cases, so a line
  // without an event must also clear the kind and name left by the line before: END SUB follows a
  // DEF and expects 0 and an empty name.
  const Case cases[] = {
      {"SUB Draw (x%) STATIC", ProcedureEvent::Begins, 'S', "Draw"},
      {"FUNCTION Area! (r!)", ProcedureEvent::Begins, 'F', "Area!"},
      {"DEF FNtwice (x) = 2 * x", ProcedureEvent::Begins, 'D', "FNtwice"},
      {"END SUB", ProcedureEvent::Ends, 0, ""},
      {"end function", ProcedureEvent::Ends, 0, ""},
      {"DECLARE SUB Draw (x%)", ProcedureEvent::None, 0, ""},
      {"EXIT SUB", ProcedureEvent::None, 0, ""},
      {"END IF", ProcedureEvent::None, 0, ""},
      {"DEF SEG = 0", ProcedureEvent::None, 0, ""},
  };
  for (const Case& c : cases) {
    scanner.ScanLine(c.line, f);
    EXPECT_EQ(f.procedure, c.event) << c.line;
    EXPECT_EQ(f.procedureKind, c.kind) << c.line;
    EXPECT_EQ(std::string(f.procedureName), c.name) << c.line;
  }
}

// Names defined by CONST go to constants and not to names. Pi appears in both lists because it is
// used again after the colon, where it is an ordinary occurrence.
TEST(Scanner, TellsConstantsFromOtherNames) {
  Scanner scanner;
  LineFindings f;
  scanner.ScanLine("CONST Pi = 3.14, Max% = 10: x = Pi", f);
  EXPECT_EQ(f.constants, (std::vector<std::string>{"Pi", "Max%"}));
  EXPECT_EQ(f.names, (std::vector<std::string_view>{"x", "Pi"}));
  EXPECT_TRUE(f.heldNames.empty());
}

// Definition and reference meet through this key: case, the colon and leading zeros do not count,
// but a number made of zeros keeps one digit.
TEST(LabelKey, MatchesAsQuickBasicDoes) {
  EXPECT_EQ(LabelKey("0100"), "100");
  EXPECT_EQ(LabelKey("000"), "0");
  EXPECT_EQ(LabelKey("Start:"), "START");
  EXPECT_EQ(LabelKey("start"), "START");
}

}  // namespace
}  // namespace basxref
