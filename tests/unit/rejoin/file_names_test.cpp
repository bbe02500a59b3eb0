/*
 * Checks how the three file names of a merge are derived from the one the user gives.
 * MakeFileNames reads sourceName from MergeState, completes it in place and fills in splitName and
 * mergedName.
 */
#include <gtest/gtest.h>

#include "file_names.h"

namespace rejoin {
namespace {

TEST(FileNames, FromTheFirstDotOfTheLastComponent) {
  struct Case {
    const char* given;
    const char* source;
    const char* split;
    const char* merged;
  } const cases[] = {
      {"PROG", "PROG.BAS", "PROG.SPL", "PROG.TRN"},
      {"PROG.TXT", "PROG.TXT", "PROG.SPL", "PROG.TRN"},
      {"PROG.", "PROG.", "PROG.SPL", "PROG.TRN"},
      {"A.B.C", "A.B.C", "A.SPL", "A.TRN"},
      {"..\\PROG", "..\\PROG.BAS", "..\\PROG.SPL", "..\\PROG.TRN"},
      {"SRC.OLD\\PROG", "SRC.OLD\\PROG.BAS", "SRC.OLD\\PROG.SPL", "SRC.OLD\\PROG.TRN"},
      {"./PROG", "./PROG.BAS", "./PROG.SPL", "./PROG.TRN"},
      {"../SRC/PROG", "../SRC/PROG.BAS", "../SRC/PROG.SPL", "../SRC/PROG.TRN"},
      {"SUB.D\\PROG", "SUB.D\\PROG.BAS", "SUB.D\\PROG.SPL", "SUB.D\\PROG.TRN"},
      {"SUB.D/P.X.Y", "SUB.D/P.X.Y", "SUB.D/P.SPL", "SUB.D/P.TRN"},
      {"A.B\\C.D/E.BAS", "A.B\\C.D/E.BAS", "A.B\\C.D/E.SPL", "A.B\\C.D/E.TRN"},
      {"D:PROG", "D:PROG.BAS", "D:PROG.SPL", "D:PROG.TRN"},
      {"D:.X", "D:.X", "D:.SPL", "D:.TRN"},
      {"DIR.X\\", "DIR.X\\.BAS", "DIR.X\\.SPL", "DIR.X\\.TRN"},
      {"PROG ", "PROG .BAS", "PROG .SPL", "PROG .TRN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.given);
    MergeState state;
    state.sourceName = c.given;
    MakeFileNames(state);
    EXPECT_EQ(state.sourceName, c.source);
    EXPECT_EQ(state.splitName, c.split);
    EXPECT_EQ(state.mergedName, c.merged);
  }
}

}  // namespace
}  // namespace rejoin
