// Modules read from files and counted, as the driver does it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../common/fixture.h"
#include "common/files.h"
#include "cross_reference.h"
#include "database.h"
#include "objectdb/object_database.h"
#include "source_reader.h"

namespace basxref {
namespace {

// Fixture that writes small BASIC modules to files, reads them into state_ and turns the labels
// found into short strings, so that a whole module can be compared in one expectation. state_
// gathers the results of every read, so a test that reads twice has to reset it in between.
class CrossReferenceTest : public common_test::TempDirTest {
 protected:
  // Lines joined with CR LF.
  static std::string Text(const std::vector<std::string>& lines, const std::string& end = "\r\n") {
    std::string text;
    for (const std::string& line : lines) text += line + end;
    return text;
  }

  // Writes all files and records all names before the first module is read, because one module may
  // include another that stands later in the list. CrossReference runs last, over the complete
  // set, since a RUN in the second module also counts for a label of the first.
  void Read(const std::vector<std::pair<std::string, std::string>>& modules) {
    for (const auto& [name, text] : modules) {
      WriteHostFile(name, text);
      state_.moduleNames.push_back(name);
    }
    state_.modules.resize(modules.size());
    for (size_t m = 0; m < modules.size(); ++m) state_.modules[m].name = modules[m].first;
    // Modules are numbered from 1 here, while the vector starts at 0; number 1 is the main module.
    for (int m = 1; m <= static_cast<int>(modules.size()); ++m) ReadModule(state_, m);
    CrossReference(state_);
  }

  // "name line count kept" for every label of module m, in order.
  std::vector<std::string> Labels(int m) const {
    std::vector<std::string> labels;
    const Module& module = state_.modules[static_cast<size_t>(m - 1)];
    for (const Label& label : module.labels)
      labels.push_back(std::string(module.LabelName(label)) + " " + std::to_string(label.place.line) + " " +
                       std::to_string(label.count) + (label.keptFor != 0 ? " kept" : ""));
    return labels;
  }

  Basxref state_;
};

using Lines = std::vector<std::string>;

// A label starts at 1 for its own definition and gains 1 for each reference, so a count of 1 means
// that nothing refers to it.
TEST_F(CrossReferenceTest, LabelsAreLocalToTheirProcedure) {
  Read({{"PROG.BAS", Text({
                         "10 GOTO 20",               // 1
                         "20 PRINT",                 // 2
                         "30 GOSUB 10",              // 3
                         "SUB One",                  // 4
                         "10 GOTO 30",               // 5: One's own 30
                         "30 ON ERROR GOTO 20",      // 6: module level 20, and One's own
                         "20 RESTORE 40",            // 7: no 40 in One: module level
                         "END SUB",                  // 8
                         "FUNCTION Two",             // 9
                         "10 GOTO 10",               // 10
                         "END FUNCTION",             // 11
                         "40 DATA 1",                // 12
                     })}});
  EXPECT_EQ(Labels(1), (Lines{"10 1 2", "20 2 3", "30 3 1", "10 5 1", "30 6 2", "20 7 2", "10 10 2",
                              "40 12 2"}));
}

// A reference to a label read already is counted at once, one to a label
// still to come at the module's end (and every one of them with a listing):
// either way each definition of a label gets every reference of its scope.
TEST_F(CrossReferenceTest, ALabelDefinedAgainGetsEveryReferenceWhereverItStands) {
  for (const bool listing : {false, true}) {
    // Without the reset the second pass would append to the module names and labels of the first.
    // The listing flag is set afterwards, or the reset would clear it.
    state_ = Basxref{};
    state_.listing = listing;
    Read({{"PROG.BAS", Text({
                           "GOTO 10",           // 1: before any 10
                           "10 GOTO 20",        // 2
                           "20 GOTO 10",        // 3: after the first 10
                           "10 PRINT",          // 4: 10 again
                           "SUB One",           // 5
                           "10 GOTO 10",        // 6: One's own 10
                           "ON ERROR GOTO 20",  // 7: One has no 20: module level
                           "END SUB",           // 8
                           "GOSUB 10",          // 9: after both
                       })},
          {"UTIL.BAS", Text({"RUN 20"})}});
    EXPECT_EQ(Labels(1), (Lines{"10 2 4", "20 3 4", "10 4 4", "10 6 2"})) << listing;
  }
}

// RUN 20 raises the main module's 20 as well as the 20 of the module it stands in, even from
// inside a procedure: both go from 1 to 2.
TEST_F(CrossReferenceTest, RunInAnotherModuleCountsForTheMainModule) {
  Read({{"PROG.BAS", Text({"10 PRINT", "20 PRINT"})},
        {"UTIL.BAS", Text({"SUB Again", "RUN 20", "END SUB", "20 PRINT"})}});
  EXPECT_EQ(Labels(1), (Lines{"10 1 1", "20 2 2"}));
  EXPECT_EQ(Labels(2), (Lines{"20 4 2"}));
}

// The GOTO in JUMP.BI raises S's 10 to 2 and leaves the module's 10 at 1. Lines of the include
// file do not shift the line numbers of the including module.
TEST_F(CrossReferenceTest, AnIncludeFileIsReadInTheScopeThatIncludesIt) {
  WriteHostFile("JUMP.BI", Text({"GOTO 10"}));
  Read({{"PROG.BAS", Text({"10 PRINT", "SUB S", "10 '$INCLUDE: 'JUMP.BI'", "END SUB"})}});
  EXPECT_EQ(Labels(1), (Lines{"10 1 1", "10 3 2"}));
  ASSERT_EQ(state_.modules[0].includes, (std::vector<std::string>{"JUMP.BI"}));
}

// The recursion has to end, and the GOTO in LOOP.BI is counted once, giving 10 a count of 2. Label
// 20 has no reference at all and is still kept, because the reason applies to the whole module.
TEST_F(CrossReferenceTest, AnIncludeFileThatIncludesItselfKeepsEveryLabel) {
  WriteHostFile("LOOP.BI", Text({"'$INCLUDE: 'LOOP.BI'", "GOTO 10"}));
  Read({{"PROG.BAS", Text({"'$INCLUDE: 'LOOP.BI'", "10 PRINT", "20 PRINT"})}});
  EXPECT_EQ(Labels(1), (Lines{"10 2 2 kept", "20 3 1 kept"}));
  EXPECT_NE(state_.modules[0].keptReason.find("includes itself"), std::string::npos);
}

// GOTO 20 in PROG.BAS does not raise the count of UTIL.BAS's own 20, which stays at 1. Only the
// kept mark protects that label, so the reason must be set on the included module and not on the
// includer.
TEST_F(CrossReferenceTest, AModuleThatIsIncludedKeepsItsLabels) {
  Read({{"PROG.BAS", Text({"'$INCLUDE: 'UTIL.BAS'", "GOTO 20"})}, {"UTIL.BAS", Text({"10 PRINT", "20 PRINT"})}});
  EXPECT_EQ(Labels(2), (Lines{"10 1 1 kept", "20 2 1 kept"}));
  EXPECT_EQ(state_.modules[1].keptReason, "the module is included by PROG.BAS");
}

// PROG.BAS is never created: only the folder in its name matters for the search. NOWHERE does not
// exist and is passed over on the way to LIB, the next entry after the semicolon.
TEST_F(CrossReferenceTest, IncludeFilesAreFoundBesideTheIncluderAndAlongInclude) {
  ASSERT_EQ(mkdir("SRC", 0755), 0);
  ASSERT_EQ(mkdir("LIB", 0755), 0);
  WriteHostFile("SRC/NEAR.BI", "GOTO 10\r\n");
  WriteHostFile("LIB/FAR.BI", "GOTO 20\r\n");
  SetEnvironment("INCLUDE", "NOWHERE;" + Dir() + "/LIB");
  EXPECT_EQ(FindIncludeFile("NEAR.BI", "SRC\\PROG.BAS"), "SRC\\NEAR.BI");
  EXPECT_EQ(FindIncludeFile("FAR.BI", "SRC\\PROG.BAS"), Dir() + "/LIB/FAR.BI");
  EXPECT_EQ(FindIncludeFile("NONE.BI", "SRC\\PROG.BAS"), "");
  // A pattern is not expanded, although NEAR.BI in SRC would match it; the answer is empty, as for
  // a missing file.
  EXPECT_EQ(FindIncludeFile("*.BI", "SRC\\PROG.BAS"), "");
}

TEST_F(CrossReferenceTest, ALabelThatNumshearWouldMeetEarlierIsKept) {
  Read({{"PROG.BAS", Text({
                         "10 PRINT",        // 1: removable
                         "20 PRINT",        // 2: referred to, so NUMSHEAR passes it by...
                         "GOTO 20",         // 3
                         "SUB S",           // 4
                         "20 PRINT",        // 5: ...but waiting for S's 20 it would blank line 2
                         "END SUB",         // 6
                         "30 PRINT \"x\"; _",  // 7
                         "40",              // 8: not a label
                         "40 PRINT",        // 9: line 8 begins the same way
                         "50 PRINT",        // 10
                     })}});
  EXPECT_EQ(Labels(1), (Lines{"10 1 1", "20 2 2", "20 5 1 kept", "30 7 1", "40 9 1 kept", "50 10 1"}));
}

TEST_F(CrossReferenceTest, LinesEndedByALoneLfOrCrAreLines) {
  Read({{"PROG.BAS", "10 GOTO 30\n20 PRINT\r30 PRINT\r\n40 PRINT"}});
  EXPECT_EQ(Labels(1), (Lines{"10 1 1", "20 2 1", "30 3 2", "40 4 1"}));
}

TEST_F(CrossReferenceTest, ACountAboveWhatSixteenBitsHoldStaysAbove2) {
  std::string text = "10 PRINT\r\n";
  for (int i = 0; i < 40000; ++i) text += "GOTO 10\r\n";
  Read({{"PROG.BAS", text}});
  ASSERT_EQ(state_.modules[0].labels.size(), 1u);
  EXPECT_EQ(state_.modules[0].labels[0].count, 40001);
  const std::string odb = BuildDatabase(state_);
  // The label's record follows the header and the list of module names, here one name with its CR
  // LF. Its count is a 16-bit number at offset 52, low byte first.
  const size_t record = objectdb::kHeaderSize + std::string("PROG.BAS\r\n").size();
  const auto count = static_cast<int16_t>(static_cast<uint8_t>(odb[record + 52]) |
                                          (static_cast<uint8_t>(odb[record + 53]) << 8));
  // Cut to 16 bits, 40001 would read as -25535 and the label would look unreferenced, so the count
  // is capped at the largest positive value.
  EXPECT_EQ(count, 32767);
}

// Show is counted in the DECLARE, the CALL, the bare call and the SUB line, 4 in all over both
// modules. The procedure belongs to module 2, where its SUB stands, not to the module that
// declares it.
TEST_F(CrossReferenceTest, ProcedureNamesCountWhereverTheyOccur) {
  Read({{"PROG.BAS", Text({"DECLARE SUB Show (n%)", "CALL Show(1): Show 2", "x = 1: x = x + 1"})},
        {"UTIL.BAS", Text({"SUB Show (n%)", "PRINT n%", "END SUB", "CONST Top = 5"})}});
  ASSERT_EQ(state_.procedures.size(), 1u);
  EXPECT_EQ(state_.procedures[0].count, 4);
  EXPECT_EQ(state_.procedures[0].module, 2);
  std::vector<std::string> names;
  // Names with a count of 0 are left out of the comparison, so the test does not depend on such
  // entries.
  for (const Name& name : state_.modules[0].names)
    if (name.count > 0) names.push_back(name.name + " " + std::to_string(name.count));
  EXPECT_EQ(names, (Lines{"n% 1", "x 3"}));
  ASSERT_EQ(state_.modules[1].names.size(), 2u);
  EXPECT_TRUE(state_.modules[1].names[1].constant);
}

}  // namespace
}  // namespace basxref
