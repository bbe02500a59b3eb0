// The pass over a whole source, in process: what REJOIN's 16-bit record
// numbers cannot reach, and sources that cannot be split.
#include "split.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "common/files.h"

namespace bassplit {
namespace {

namespace fs = std::filesystem;

constexpr int16_t kOutOfStringSpace = 14;

struct Pass {
  SplitOutcome outcome = SplitOutcome::Split;
  int16_t error = 0;
  std::string split;
  Bassplit state;
};

// SplitSource is given no names: it works on the files open under kSourceFile and kSplitFile, so
// both must be opened before the call.
Pass SplitText(const std::string& source) {
  char directory[] = "/tmp/bassplit-pass-XXXXXX";
  Pass pass;
  if (mkdtemp(directory) == nullptr) return pass;
  const std::string sourceName = std::string(directory) + "/PROG.BAS";
  const std::string splitName = std::string(directory) + "/PROG.SPL";
  // The unnamed stream is destroyed at the end of this statement, so the source is written out and
  // closed before it is opened again for reading. Binary mode keeps the CR LF pairs and NUL bytes
  // as given.
  std::ofstream(sourceName, std::ios::binary) << source;
  dos::OpenFile(sourceName, kSourceFile, dos::OpenMode::Input);
  dos::OpenFile(splitName, kSplitFile, dos::OpenMode::Output);
  pass.outcome = SplitSource(pass.state, pass.error);
  // Closed before the split file is read back, so that the reader sees it finished.
  dos::CloseFile({kSourceFile, kSplitFile});
  {
    // Closed before the folder goes: Windows removes no open file.
    std::ifstream in(splitName, std::ios::binary);
    pass.split.assign(std::istreambuf_iterator<char>(in), {});
  }
  fs::remove_all(directory);
  return pass;
}

TEST(SplitSource, RecordsReachOnlyTheFirst32767Lines) {
  std::string source;
  for (int line = 1; line <= 32770; ++line) source += "PRINT \"x\"\r\n";
  // The last lines are continued ones: physical and logical numbers differ.
  source += "PRINT \"a\"; _\r\n\"b\" ' c\r\n";
  const Pass pass = SplitText(source);
  ASSERT_EQ(pass.outcome, SplitOutcome::Split);
  EXPECT_EQ(pass.state.literalRecords, 32767);
  // Three literals from the single lines and three texts from the continued one. That last line
  // counts once as a logical line, 32771, and twice as physical ones, up to 32772.
  EXPECT_EQ(pass.state.beyondLastLine, 3 + 3);
  EXPECT_EQ(pass.state.firstLineBeyond, 32768);
  EXPECT_EQ(pass.state.logicalLines, 32771);
  EXPECT_EQ(pass.state.physicalLines, 32772);
  const std::string last = "32767 @32767,7 \"x\"\r\n";
  // Has to stop the test if it fails: with a shorter split file the subtraction below would wrap
  // around and substr would throw.
  ASSERT_GE(pass.split.size(), last.size());
  EXPECT_EQ(pass.split.substr(pass.split.size() - last.size()), last);
}

TEST(SplitSource, SourcesThatCannotBeSplit) {
  // One byte more than 64 MiB. In the last row it comes as the second part of a continued line, so
  // the limit is tested there as well.
  const std::string tooLong(64 * 1024 * 1024 + 1, 'x');
  // Built by count, since a string made from a plain character literal would end at the NUL and be
  // empty.
  const std::string nul(1, '\0');
  struct Case {
    const char* what;
    std::string source;
    SplitOutcome outcome;
    int32_t error;  // the read's error, or the line of the NUL byte
  };
  // The line reported for a NUL is the physical one: in the continued row the byte is in the first
  // logical line, yet 2 is expected.
  const Case cases[] = {
      {"a NUL byte names its line", "PRINT \"a\"\r\nX = 1\r\nY" + nul + "Z\r\n", SplitOutcome::NotText, 3},
      {"a NUL byte in a continued line", "X = 1 _\r\n" + nul + "\r\n", SplitOutcome::NotText, 2},
      {"a line too long to hold", "PRINT \"a\"\r\nREM " + tooLong + "\r\n", SplitOutcome::ReadFailed,
       kOutOfStringSpace},
      {"a continued line too long to hold", "PRINT _\r\n" + tooLong + "\r\n", SplitOutcome::ReadFailed,
       kOutOfStringSpace},
  };
  for (const Case& c : cases) {
    const Pass pass = SplitText(c.source);
    EXPECT_EQ(pass.outcome, c.outcome) << c.what;
    // The outcome decides which value the error column is held against: nulLine for NotText, the
    // read's error otherwise.
    EXPECT_EQ(c.outcome == SplitOutcome::NotText ? pass.state.nulLine : pass.error, c.error) << c.what;
  }
}

}  // namespace
}  // namespace bassplit
