/*
 * Exercises the macro table and the expansion of references in a line. DefineMacro fills the table
 * in MakeState, MacroValue looks a name up there and then in the environment, and ExpandMacros
 * rewrites a string in place, rescanning what it has put in. The special macros draw on targetName
 * and dependentsText, so tests set these before expanding. Expansion that would never end must
 * stop the program, which is why those cases run as death tests.
 */
#include "macros.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "driver.h"

namespace prjmaint {
namespace {

// Takes a copy because DefineMacro empties a line it accepts; the check makes sure that the
// definition was recognized.
void Define(MakeState& state, std::string line, bool fromCommandLine = false) {
  DefineMacro(state, line, fromCommandLine);
  EXPECT_EQ(line, "");
}

std::string Expanded(MakeState& state, std::string text) {
  ExpandMacros(state, text);
  return text;
}

// The first command line definition of a name stands against later ones from either source, while
// a file definition gives way to a later file one. Command line values gain a leading blank. Names
// are upper-cased and trimmed outside but keep inner blanks; values keep their trailing blanks and
// split at the first "=", so "x=y" survives.
TEST(DefineMacro, CommandLineDefinitionsWinAndCarryABlank) {
  MakeState state;
  Define(state, "CFLAGS=/O", true);
  Define(state, "A=1", true);
  Define(state, "A=2", true);
  Define(state, "CFLAGS = /X");
  Define(state, "CC = bc");
  Define(state, "CC = bc /o");
  Define(state, "OPT = /A  ");
  Define(state, "EMPTY =");
  Define(state, " Inner Name = x=y");
  EXPECT_EQ(MacroValue(state, "CFLAGS"), " /O");
  EXPECT_EQ(MacroValue(state, "cflags"), " /O");
  EXPECT_EQ(MacroValue(state, "A"), " 1");
  EXPECT_EQ(MacroValue(state, "CC"), "bc /o");
  EXPECT_EQ(MacroValue(state, "OPT"), "/A  ");
  EXPECT_EQ(MacroValue(state, "EMPTY"), "");
  EXPECT_EQ(MacroValue(state, "INNER NAME"), "x=y");
  // Redefinitions reuse their entry: nine definitions leave six names, in order of first
  // appearance.
  ASSERT_EQ(state.macroTable.size(), 6u);
  EXPECT_EQ(state.macroTable[5].name, "INNER NAME");

  // Without "=" the line is left as it was, which tells the caller that it is no definition.
  std::string line = "no equals sign";
  DefineMacro(state, line, false);
  EXPECT_EQ(line, "no equals sign");
}

TEST(DefineMacro, AnEmptyFileValueMayBeReplaced) {
  MakeState state;
  Define(state, "X =");
  Define(state, "X = later");
  EXPECT_EQ(MacroValue(state, "X"), "later");
}

TEST(MacroValue, EnvironmentNamesMatchExactly) {
  setenv("PMTEST_VAR", "from env", 1);
  MakeState state;
  EXPECT_EQ(MacroValue(state, "PMTEST_VAR"), "from env");
  EXPECT_EQ(MacroValue(state, "pmtest_var"), "");
  EXPECT_EQ(MacroValue(state, "PMTEST_VA"), "");
  // Table names ignore case, so a lower-case definition hides the upper-case environment variable.
  Define(state, "pmtest_var = from file");
  EXPECT_EQ(MacroValue(state, "PMTEST_VAR"), "from file");
  unsetenv("PMTEST_VAR");
}

TEST(ExpandMacros, SpecialMacrosAndRescanning) {
  MakeState state;
  state.targetName = "PROG.OBJ";
  state.dependentsText = "SRC\\PROG.BAS UTIL.BI";
  Define(state, "X = $(Y).BAS");
  Define(state, "Y = MAIN");
  Define(state, "CFLAGS=/O", true);
  Define(state, "DOLLAR = $$");
  struct Case {
    std::string text, expanded;
  };
  // Replaced text is scanned again: "$(X)" becomes "$(Y).BAS" and then "MAIN.BAS". References to
  // unknown names stay as written, and a reference still open at the end of the text is accepted.
  const Case cases[] = {
      {"$@", "PROG.OBJ"},
      {"$*", "PROG"},
      {"$**", "SRC\\PROG.BAS UTIL.BI"},
      {"$<", "SRC\\PROG.BAS"},
      {"$??", "SRC\\PROG.BAS"},
      {"$?", "$?"},
      {"ECHO $$", "ECHO $"},
      {"$$A", "$A"},
      {"$$(Y)", "$MAIN"},
      {"$$$(Y)", "$$MAIN"},  // "$$$(" is one unknown reference, then "$$(", then "$(Y)"
      {"$*$@", "$*PROG.OBJ"},
      {"$(X)", "MAIN.BAS"},
      {"bc$(cflags) x", "bc /O x"},
      {"LINK $(NOPE) x", "LINK $(NOPE) x"},
      {"$( Y)", "$( Y)"},
      {"$(Y", "MAIN"},
      {"$A $", "$A $"},
      {"$(Y)$(Y)", "MAINMAIN"},
      {"$(DOLLAR)(Y)", "$MAIN"},
      {"$(EMPTYNAME)", "$(EMPTYNAME)"},
  };
  for (const Case& c : cases) EXPECT_EQ(Expanded(state, c.text), c.expanded) << c.text;
}

// With no dependents "$<" and "$**" stay in the text, while "$*" still works because it comes from
// the target, without directory and extension.
TEST(ExpandMacros, UsesTheFirstDependentForAnEmptyList) {
  MakeState state;
  state.targetName = "OBJ\\PROG.OBJ";
  EXPECT_EQ(Expanded(state, "$* $< $**"), "PROG $< $**");
}

TEST(ExpandMacros, DeepButFiniteNestingIsNoRecursion) {
  MakeState state;
  // Each macro uses the next one twice: 2^12 references in all.
  for (int i = 0; i < 12; ++i)
    Define(state, "M" + std::to_string(i) + " = $(M" + std::to_string(i + 1) + ")$(M" + std::to_string(i + 1) + ")");
  Define(state, "M12 = x");
  // Every level doubles the count, so M0 ends as 4096 copies. Limiting the number of replacements
  // would wrongly take this for recursion.
  EXPECT_EQ(Expanded(state, "$(M0)"), std::string(4096, 'x'));
  Define(state, "A = $(B) $(B)");
  Define(state, "B = b");
  // A macro used again beside its earlier use, not inside it, is no recursion.
  EXPECT_EQ(Expanded(state, "$(A) $(A)"), "b b b b");
  // X comes back inside its own text, but the copy runs into "$$": the run
  // "$*$$" means nothing and the expansion ends.
  Define(state, "X = Y$*");
  // "$(X)" turns into "Y$*", then "Y$(X)$$Y", then "YY$*$$Y", and the closing "$$" leaves
  // "YY$*$Y".
  state.targetName = "$(X)$$Y";
  EXPECT_EQ(Expanded(state, "$(X)"), "YY$*$Y");
}

TEST(ExpandMacros, ReferencesBeforeALongTail) {
  MakeState state;
  // 2^14 references replaced in front of a 1 MiB tail, the tail untouched.
  for (int i = 0; i < 14; ++i)
    Define(state, "M" + std::to_string(i) + " = $(M" + std::to_string(i + 1) + ")$(M" + std::to_string(i + 1) + ")");
  Define(state, "M14 = x");
  const std::string tail(1 << 20, 'z');
  // The "$$" behind the tail shows that scanning goes on past it after the 16384 replacements.
  EXPECT_EQ(Expanded(state, "$(M0) " + tail + "$$"), std::string(1 << 14, 'x') + " " + tail + "$");
  // A reference begun by a replacement and ended by the text after it.
  Define(state, "OPEN = $(");
  Define(state, "Y = MAIN");
  // OPEN supplies "$(" and the following text supplies "Y)", which together form a reference.
  EXPECT_EQ(Expanded(state, "$(OPEN)Y) " + tail), "MAIN " + tail);
  EXPECT_EQ(Expanded(state, "a$(OPEN)"), "a$(");
}

// A self-referring macro stops the run with code 1.
void ExpectRecursionStop(const std::vector<std::string>& definitions, const std::string& text,
                         const std::string& target = "T.OBJ") {
  // The child exits with 0 if the expansion comes to an end, so only a stop with code 1 passes.
  EXPECT_EXIT(
      {
        MakeState state;
        state.targetName = target;
        for (const std::string& definition : definitions) Define(state, definition);
        std::string line = text;
        ExpandMacros(state, line);
        exit(0);
      },
      testing::ExitedWithCode(1), "")
      << text;
}

TEST(ExpandMacrosDeathTest, SelfReferenceStopsTheRun) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  ExpectRecursionStop({"X = $(X)"}, "$(X)");
  ExpectRecursionStop({"X = a$(X)"}, "$(X)");
  ExpectRecursionStop({"X = $(Y)", "Y = [$(Z)]", "Z = $(X)"}, "cmd $(X)");
  // The second "$" and "(X)" form a reference again, so the text gains a "$" in each round and
  // never settles.
  ExpectRecursionStop({"X = $$(X)"}, "$(X)");
  ExpectRecursionStop({"X = $(X"}, "$(X)");
  // Special macros can recurse too, when the target name itself contains them.
  ExpectRecursionStop({}, "$@", "$@.X");
  ExpectRecursionStop({}, "$*", "$*.X");
}

}  // namespace
}  // namespace prjmaint
