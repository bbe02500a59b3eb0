// /PO:FILE and /CP:n taken off the command tail, the name left as it is.
#include <gtest/gtest.h>

#include <string>

#include "po_merge.h"

namespace rejoin {
namespace {

struct Tail {
  const char* tail;
  bool ok;
  const char* name;     // what is left of the tail
  const char* poName;   // splitName afterwards
  int32_t codePage;
};

TEST(PoSwitches, TakenFromEitherEndOnly) {
  const Tail cases[] = {
      {"PROG", true, "PROG", "", 0},
      {"/PO:fr.po PROG", true, "PROG", "FR.PO", 0},
      {"/po:fr.po /cp:850 PROG", true, "PROG", "FR.PO", 850},
      {"PROG --po=de.po", true, "PROG", "DE.PO", 0},
      {"/CP:CP866 PROG /PO:ru.po", true, "PROG", "RU.PO", 866},
      {"/PO:fr.po", true, "", "FR.PO", 0},                 // the name is asked for
      {"/PO:fr.po MY PROG ", true, "MY PROG ", "FR.PO", 0},  // blanks stay part of the name
      {"MY /PO:x.po PROG", true, "MY /PO:x.po PROG", "", 0},  // inside the name: no switch
      {"/PO: PROG", false, "", "", 0},
      {"/CP:x /PO:fr.po PROG", false, "", "", 0},
      {"/CP:850 PROG", false, "", "", 0},                 // a code page without a PO file
  };
  for (const Tail& c : cases) {
    MergeState state;
    std::string tail = c.tail;
    std::string problem;
    EXPECT_EQ(TakePoSwitches(tail, state, problem), c.ok) << c.tail;
    if (!c.ok) {
      EXPECT_FALSE(problem.empty()) << c.tail;
      continue;
    }
    EXPECT_EQ(tail, c.name) << c.tail;
    EXPECT_EQ(state.splitName, c.poName) << c.tail;
    EXPECT_EQ(state.fromPo, *c.poName != '\0') << c.tail;
    EXPECT_EQ(state.codePage, c.codePage) << c.tail;
  }
}

}  // namespace
}  // namespace rejoin
