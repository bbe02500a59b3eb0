#include <gtest/gtest.h>

#include "file_names.h"

namespace rejoin {
namespace {

TEST(FileNames, FromTheFirstDot) {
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
      {"..\\PROG", "..\\PROG", ".SPL", ".TRN"},
      {"SRC.OLD\\PROG", "SRC.OLD\\PROG", "SRC.SPL", "SRC.TRN"},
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
