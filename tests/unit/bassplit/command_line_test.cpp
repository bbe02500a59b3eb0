// The command tail: switches, the one name, and the file names made from it.
#include "command_line.h"

#include <gtest/gtest.h>

#include <string>

namespace bassplit {
namespace {

// Each tail is parsed into fresh options. nameOrProblem holds the expected name when parsing
// succeeds and the refused word when it fails.
TEST(CommandLine, SwitchesAndName) {
  struct Case {
    const char* tail;
    bool ok;
    std::string nameOrProblem;
    bool literals, comments, list;
    int32_t minLength;
  };
  // /S alone turns comments off and /C alone turns literals off, yet both together leave both on.
  // A leading slash does not always mean a switch: /home/me/PROG is a name. /L without a name is
  // accepted and leaves the name empty. /M needs a colon and a non-negative number that fits:
  // 99999999999 is above the int32_t maximum of 2147483647.
  const Case cases[] = {
      {"PROG", true, "PROG", true, true, false, 0},
      {"  PROG  ", true, "PROG", true, true, false, 0},
      {"/L PROG", true, "PROG", true, true, true, 0},
      {"PROG /l", true, "PROG", true, true, true, 0},
      {"/S PROG", true, "PROG", true, false, false, 0},
      {"/C PROG", true, "PROG", false, true, false, 0},
      {"/S /C PROG", true, "PROG", true, true, false, 0},
      {"/m:12 PROG", true, "PROG", true, true, false, 12},
      {"/M:0 PROG", true, "PROG", true, true, false, 0},
      {"/home/me/PROG", true, "/home/me/PROG", true, true, false, 0},
      {"/L", true, "", true, true, true, 0},
      {"/M PROG", false, "/M", true, true, false, 0},
      {"/M:x PROG", false, "/M:x", true, true, false, 0},
      {"/M:-1 PROG", false, "/M:-1", true, true, false, 0},
      {"/M:99999999999 PROG", false, "/M:99999999999", true, true, false, 0},
      {"/Q PROG", false, "/Q", true, true, false, 0},
      {"PROG OTHER", false, "OTHER", true, true, false, 0},
  };
  for (const Case& c : cases) {
    SplitOptions options;
    std::string name;
    std::string problem;
    const bool ok = ParseCommandTail(c.tail, options, name, problem);
    EXPECT_EQ(ok, c.ok) << c.tail;
    EXPECT_EQ(ok ? name : problem, c.nameOrProblem) << c.tail;
    // In the refused rows the option columns are only filler and are not compared.
    if (!ok) continue;
    EXPECT_EQ(options.literals, c.literals) << c.tail;
    EXPECT_EQ(options.comments, c.comments) << c.tail;
    EXPECT_EQ(options.listLeftOut, c.list) << c.tail;
    EXPECT_EQ(options.minLength, c.minLength) << c.tail;
  }
}

// Replacing an edited split file is asked for in DOS's form or the host's.
TEST(CommandLine, ForceInEveryForm) {
  struct Case {
    const char* tail;
    bool force;
    const char* name;
  };
  // The match ignores case but must be whole, so --forced is a name. A lone -F is also taken as
  // the name, whereas a lone /F is still the switch and leaves the name empty.
  const Case cases[] = {
      {"/F PROG", true, "PROG"},    {"PROG /f", true, "PROG"},       {"-f PROG", true, "PROG"},
      {"--force PROG", true, "PROG"}, {"PROG", false, "PROG"},       {"-F", false, "-F"},
      {"--forced", false, "--forced"}, {"/F", true, ""},
  };
  for (const Case& c : cases) {
    SplitOptions options;
    std::string name;
    std::string problem;
    // ASSERT ends the whole test at the first refused tail, since the name and options would mean
    // nothing then.
    ASSERT_TRUE(ParseCommandTail(c.tail, options, name, problem)) << c.tail;
    EXPECT_EQ(options.force, c.force) << c.tail;
    EXPECT_EQ(name, c.name) << c.tail;
  }
}

TEST(CommandLine, FileNamesAsRejoinMakesThem) {
  struct Case {
    const char* name;
    const char* source;
    const char* split;
  };
  // Only the last path component counts, and a backslash or a slash ends a folder, so the dot in
  // SRC.OLD is ignored. The source gains .BAS only if that component has no dot. The split name is
  // cut at its first dot, not its last: A.B.C gives A.SPL. For PROG.SPL both names come out equal.
  const Case cases[] = {
      {"PROG", "PROG.BAS", "PROG.SPL"},
      {"PROG.TXT", "PROG.TXT", "PROG.SPL"},
      {"A.B.C", "A.B.C", "A.SPL"},
      {"..\\PROG", "..\\PROG.BAS", "..\\PROG.SPL"},
      {"SRC.OLD\\PROG", "SRC.OLD\\PROG.BAS", "SRC.OLD\\PROG.SPL"},
      {"SRC.OLD/PROG.TXT", "SRC.OLD/PROG.TXT", "SRC.OLD/PROG.SPL"},
      {"SRC\\PROG", "SRC\\PROG.BAS", "SRC\\PROG.SPL"},
      {"C:PROG", "C:PROG.BAS", "C:PROG.SPL"},
      {"PROG.SPL", "PROG.SPL", "PROG.SPL"},
  };
  for (const Case& c : cases) {
    std::string source;
    std::string split;
    MakeFileNames(c.name, source, split);
    EXPECT_EQ(source, c.source) << c.name;
    EXPECT_EQ(split, c.split) << c.name;
  }
}

}  // namespace
}  // namespace bassplit
