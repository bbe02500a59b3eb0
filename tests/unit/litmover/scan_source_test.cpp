#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "common/files.h"
#include "driver.h"
#include "scanner.h"

namespace litmover {
namespace {

// A source PROG.BAS with the given content and mode in a directory of its
// own, and a state that converts it into PROG.BA$ beside it.
class SourceFile {
 public:
  SourceFile(const std::string& content, mode_t mode) {
    EXPECT_NE(mkdtemp(directory_), nullptr);
    chmod(directory_, 0777);
    std::ofstream(Source(), std::ios::binary) << content;
    chmod(Source().c_str(), mode);
    state.arguments.source = Source();
    state.arguments.target = std::string(directory_) + "/PROG.BA$";
    state.arguments.include = "NUL";
    state.arguments.sourceBaseName = "PROG";
    state.excludedKeywords = {"CONST", "DATA", "INPUT", "ALIAS"};
    state.literalTable.Allocate(10);
  }
  ~SourceFile() {
    std::remove(state.arguments.target.c_str());
    std::remove(Source().c_str());
    rmdir(directory_);
  }
  std::string Source() const { return std::string(directory_) + "/PROG.BAS"; }
  bool TargetExists() const {
    struct stat info{};
    return stat(state.arguments.target.c_str(), &info) == 0;
  }

  State state;

 private:
  char directory_[40] = "/tmp/litmover-scan-XXXXXX";
};

// Root may read and write every file; the permissions only count for an
// ordinary user, so the scan runs as one.
[[noreturn]] void ScanAsOrdinaryUser(State& state) {
  if (geteuid() == 0 && setuid(65534) != 0) std::_Exit(99);
  ScanSource(state);
  std::_Exit(0);
}

// A source that exists but cannot be read must stop the program, not pass
// for an empty source.
TEST(ScanSourceDeathTest, UnreadableSourceStopsWithTheErrorMessage) {
  SourceFile file("PRINT \"Hello, world\"\r\n", 0);
  EXPECT_EXIT(ScanAsOrdinaryUser(file.state), testing::ExitedWithCode(1),
              "Access denied  Program terminated.");
  EXPECT_FALSE(file.TargetExists());
}

// The Fast Load test must also see a source that may not be written.
TEST(ScanSourceDeathTest, ReadOnlyFastLoadFileIsRefused) {
  SourceFile file("\xFC\x00 binary", 0444);
  EXPECT_EXIT(ScanAsOrdinaryUser(file.state), testing::ExitedWithCode(1),
              "Cannot process QuickBASIC - Fast Load and Save files!  Program terminated.");
  EXPECT_FALSE(file.TargetExists());
}

// A line too long to be held is dropped by the read; the conversion must
// stop rather than write the source without it.
TEST(ScanSourceDeathTest, LineTooLongToHoldStopsWithTheErrorMessage) {
  const std::string longLine = "REM " + std::string(64 * 1024 * 1024, 'x');
  SourceFile file("PRINT \"first line\"\r\n" + longLine + "\r\nPRINT \"last line\"\r\n", 0644);
  EXPECT_EXIT({ ScanSource(file.state); std::_Exit(0); }, testing::ExitedWithCode(1),
              "Out of string space  Program terminated.");
}

// Text after the Ctrl-Z that ends the source is left out, and the line of
// that Ctrl-Z is kept for the message; Ctrl-Zs alone up to the end are no
// text, wherever the Ctrl-Z stands in the read-ahead.
TEST(ScanSource, TellsTheLineOfACtrlZThatTextFollows) {
  const std::string ctrlZs(70000, '\x1A');
  struct Case {
    std::string source;
    int32_t cutAtLine;
  };
  const Case cases[] = {
      {"", 0},
      {"PRINT \"one\"\r\n", 0},
      {"PRINT \"one\"", 0},
      {"\x1A", 0},
      {"\x1A\x1A\x1A", 0},
      {"A\r\nB\x1A\x1A", 0},
      {"A\rB\r\x1A", 0},
      {"A\r\n" + ctrlZs, 0},
      {"\x1A\r\n", 1},
      {"A\x1A" "B", 1},
      {"\x1A" + std::string(300, 'x'), 1},
      {"A\r\n\x1A" "B", 2},
      {"A\nB\n\x1A\x1A \x1A", 3},
      {"A\r\n" + ctrlZs + "X", 2},
  };
  for (const Case& c : cases) {
    SourceFile file(c.source, 0644);
    ScanSource(file.state);
    dos::CloseFile();
    EXPECT_EQ(file.state.textCutAtLine, c.cutAtLine) << testing::PrintToString(c.source.substr(0, 20));
  }
}

}  // namespace
}  // namespace litmover
