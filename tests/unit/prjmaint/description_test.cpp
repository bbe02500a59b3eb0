#include "description.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dependencies.h"
#include "macros.h"

namespace prjmaint {
namespace {

TEST(SplitTargetLine, TargetsAndDependents) {
  struct Case {
    std::string line, target, dependentsText;
    std::vector<std::string> dependents;
  };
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
    std::string definition = "OBJS = A.OBJ B.OBJ";
    DefineMacro(state, definition, false);
    const std::vector<std::string> dependents = SplitTargetLine(state, c.line);
    EXPECT_EQ(state.targetName, c.target) << c.line;
    EXPECT_EQ(state.dependentsText, c.dependentsText) << c.line;
    EXPECT_EQ(dependents, c.dependents) << c.line;
  }
}

TEST(TwoDigits, LastTwoDigits) {
  const std::pair<int, std::string> cases[] = {{0, "00"}, {5, "05"}, {91, "91"}, {100, "00"}, {127, "27"}, {58, "58"}};
  for (const auto& [number, digits] : cases) EXPECT_EQ(TwoDigits(number), digits) << number;
}

}  // namespace
}  // namespace prjmaint
