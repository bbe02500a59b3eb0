// A line that cannot be read (longer than the library holds) is lost to the
// read; the merge must stop on it rather than write the merged file without
// that line or without that record's text.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "common/files.h"
#include "merge.h"

namespace rejoin {
namespace {

constexpr int16_t kOutOfStringSpace = 14;

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(ReadFailure, ALineTooLongToHoldStopsTheMerge) {
  const std::string tooLong(64 * 1024 * 1024 + 1, 'x');
  struct Case {
    const char* what;
    std::string source;
    std::string split;
    int file;
    // The lines before the one being merged; records are read one ahead,
    // so a split record that fails stops the line before it.
    std::string merged;
  };
  const Case cases[] = {
      {"source line", "PRINT \"a\"\r\nREM " + tooLong + "\r\nPRINT \"b\"\r\n", "1 \"new\"\r\n3 \"c\"\r\n",
       kSourceFile, "PRINT \"new\"\r\n"},
      {"continued source line", "PRINT \"a\" _\r\n" + tooLong + "\r\nPRINT \"b\"\r\n", "2 \"c\"\r\n",
       kSourceFile, ""},
      {"split record", "PRINT \"a\"\r\nPRINT \"b\"\r\nPRINT \"c\"\r\n",
       "1 \"x\"\r\n2 \"" + tooLong + "\"\r\n3 \"z\"\r\n", kSplitFile, ""},
  };
  for (const Case& c : cases) {
    char directory[] = "/tmp/rejoin-read-XXXXXX";
    ASSERT_NE(mkdtemp(directory), nullptr);
    MergeState state;
    state.sourceName = std::string(directory) + "/PROG.BAS";
    state.splitName = std::string(directory) + "/PROG.SPL";
    state.mergedName = std::string(directory) + "/PROG.TRN";
    std::ofstream(state.sourceName, std::ios::binary) << c.source;
    std::ofstream(state.splitName, std::ios::binary) << c.split;
    dos::OpenFile(state.sourceName, kSourceFile, dos::OpenMode::Input);
    dos::OpenFile(state.splitName, kSplitFile, dos::OpenMode::Input);
    dos::OpenFile(state.mergedName, kMergedFile, dos::OpenMode::Output);
    EXPECT_EQ(MergeSource(state), MergeOutcome::ReadFailed) << c.what;
    EXPECT_EQ(state.readFile, c.file) << c.what;
    EXPECT_EQ(state.readError, kOutOfStringSpace) << c.what;
    dos::CloseFile({kSourceFile, kSplitFile, kMergedFile});
    EXPECT_EQ(ReadAll(state.mergedName), c.merged) << c.what;
    for (const std::string* name : {&state.sourceName, &state.splitName, &state.mergedName})
      std::remove(name->c_str());
    rmdir(directory);
  }
}

}  // namespace
}  // namespace rejoin
