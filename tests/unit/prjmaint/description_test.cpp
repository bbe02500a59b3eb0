/*
 * Covers the steps that turn description file text into targets: reading a logical line, splitting
 * it at the colon and expanding macros in the dependents. SplitTargetLine leaves the target and
 * the expanded dependents text in MakeState and returns the separate names. TwoDigits is checked
 * on its own, and the death test runs the reader in a child process because an unreadable line
 * ends the program.
 */
#include "description.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "common/files.h"
#include "dependencies.h"
#include "macros.h"

namespace prjmaint {
namespace {

TEST(SplitTargetLine, TargetsAndDependents) {
  struct Case {
    std::string line, target, dependentsText;
    std::vector<std::string> dependents;
  };
  // A colon in second place counts as a drive letter's unless a blank or tab follows: "A: B"
  // splits, "A:B" does not, and "C:X:Y" splits at its second colon. Blanks before a dependent are
  // dropped but a tab there is kept. An empty name ends the list: in "A.BAS ,B.BI" the blank ends
  // A.BAS, and the comma right behind it yields nothing, so B.BI is lost.
  const Case cases[] = {
      {"PROG.EXE: A.OBJ B.OBJ", "PROG.EXE", "A.OBJ B.OBJ", {"A.OBJ", "B.OBJ"}},
      {"C:\\BIN\\PROG.EXE: A.OBJ", "C:\\BIN\\PROG.EXE", "A.OBJ", {"A.OBJ"}},
      {"A: B", "A", "B", {"B"}},
      {"A:B", "A:B", "", {}},
      {"C:X:Y", "C:X", "Y", {"Y"}},
      {"A:\tB", "A", "\tB", {"\tB"}},
      {"X.OBJ: A.BAS, B.BI", "X.OBJ", "A.BAS, B.BI", {"A.BAS", "B.BI"}},
      {"X.OBJ: A.BAS ,B.BI", "X.OBJ", "A.BAS ,B.BI", {"A.BAS"}},
      {"X.OBJ: A.BAS,,B.BI", "X.OBJ", "A.BAS,,B.BI", {"A.BAS"}},
      {"X.OBJ:  A.BAS   B.BI", "X.OBJ", "A.BAS   B.BI", {"A.BAS", "B.BI"}},
      {"X.OBJ: A.BAS\tB.BI", "X.OBJ", "A.BAS\tB.BI", {"A.BAS", "B.BI"}},
      {"X.OBJ: A.BAS \tB.BI", "X.OBJ", "A.BAS \tB.BI", {"A.BAS", "\tB.BI"}},
      {"TARGET  ", "TARGET", "", {}},
      {"all: X.EXE", "all", "X.EXE", {"X.EXE"}},
      {"A.EXE: $(OBJS) $@", "A.EXE", "A.OBJ B.OBJ A.EXE", {"A.OBJ", "B.OBJ", "A.EXE"}},
  };
  for (const Case& c : cases) {
    MakeState state;
    // DefineMacro takes the line by reference and empties it, so a named string is needed, fresh
    // for each case.
    std::string definition = "OBJS = A.OBJ B.OBJ";
    DefineMacro(state, definition, false);
    const std::vector<std::string> dependents = SplitTargetLine(state, c.line);
    // The last case expands $@ among the dependents to A.EXE, which works only if the target name
    // is stored before they are expanded.
    EXPECT_EQ(state.targetName, c.target) << c.line;
    EXPECT_EQ(state.dependentsText, c.dependentsText) << c.line;
    EXPECT_EQ(dependents, c.dependents) << c.line;
  }
}

// Larger numbers keep their last two digits, 127 giving "27", and smaller ones are padded with a
// zero.
TEST(TwoDigits, LastTwoDigits) {
  const std::pair<int, std::string> cases[] = {{0, "00"}, {5, "05"}, {91, "91"}, {100, "00"}, {127, "27"}, {58, "58"}};
  for (const auto& [number, digits] : cases) EXPECT_EQ(TwoDigits(number), digits) << number;
}

// A line too long for the read to hold is dropped by it; the run must stop
// rather than go on without that line (a target, a macro, a command).
TEST(ReadDescriptionLineDeathTest, ALineTooLongToHoldStopsTheRun) {
  char directory[] = "/tmp/prjmaint-long-XXXXXX";
  ASSERT_NE(mkdtemp(directory), nullptr);
  const std::string name = std::string(directory) + "/BIG.MAK";
  std::ofstream(name, std::ios::binary)
      << "T:\r\n  show " << std::string(64 * 1024 * 1024, 'x') << "\r\n\r\n";
  // The first read takes "T:", the second meets the 64 MiB line. Reaching _Exit(0) means that the
  // run went on, and the wrong exit code fails the test.
  EXPECT_EXIT(
      {
        dup2(2, 1);  // the message goes to standard output
        MakeState state;
        state.descFileName = "BIG.MAK";
        dos::OpenFile(name, kDescFile, dos::OpenMode::Input);
        ReadLogicalLine(state);
        ReadLogicalLine(state);
        std::_Exit(0);
      },
      testing::ExitedWithCode(1), "BIG.MAK cannot be read: Out of string space");
  std::remove(name.c_str());
  rmdir(directory);
}

}  // namespace
}  // namespace prjmaint
