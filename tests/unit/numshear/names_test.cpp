#include <gtest/gtest.h>

#include "database.h"

namespace {

struct NameCase {
  const char* name;
  const char* extension;
  const char* expected;
};

TEST(ReplaceExtension, LooksForADotAmongTheLastFourCharacters) {
  const NameCase cases[] = {
      {"PROG", ".ODB", "PROG.ODB"},
      {"PROG.XRF", ".ODB", "PROG.ODB"},
      {"PROG.DATA", ".ODB", "PROG.DATA.ODB"},  // no dot among the last four
      {"..\\AB", ".ODB", "..\\AB.ODB"},        // the backslash comes first
      {"SUB\\A.B", ".BAK", "SUB\\A.BAK"},
      {"A.B.C", ".BAK", "A.B.BAK"},            // only the last dot goes
      {"PROG.", ".BAK", "PROG.BAK"},
      {".BAS", ".BAK", ".BAK"},
      {"X", ".BAK", "X.BAK"},
      {"", ".ODB", ".ODB"},
      {"prog.bas", ".BAK", "prog.BAK"},        // the name keeps its case
      {"S.D/AB", ".ODB", "S.D/AB.ODB"},        // a slash separates as a backslash does
      {"../AB", ".ODB", "../AB.ODB"},
  };
  for (const NameCase& c : cases)
    EXPECT_EQ(numshear::ReplaceExtension(c.name, c.extension), c.expected) << c.name;
}

}  // namespace
