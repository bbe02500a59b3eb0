#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "driver.h"
#include "scanner.h"

namespace litmover {
namespace {

// A source that exists but cannot be read must stop the program, not pass
// for an empty source. Run as an ordinary user (root reads everything).
TEST(ScanSourceDeathTest, UnreadableSourceStopsWithTheErrorMessage) {
  char directory[] = "/tmp/litmover-unreadable-XXXXXX";
  ASSERT_NE(mkdtemp(directory), nullptr);
  chmod(directory, 0755);
  const std::string source = std::string(directory) + "/PROG.BAS";
  std::ofstream(source) << "PRINT \"Hello, world\"\r\n";
  chmod(source.c_str(), 0);

  State state;
  state.arguments.source = source;
  state.arguments.target = std::string(directory) + "/PROG.BA$";
  state.arguments.include = "NUL";
  state.arguments.sourceBaseName = "PROG";
  state.excludedKeywords = {"CONST", "DATA", "INPUT", "ALIAS"};
  state.literalTable.Allocate(10);
  EXPECT_EXIT(
      {
        if (geteuid() == 0 && setuid(65534) != 0) std::_Exit(99);
        ScanSource(state);
        std::_Exit(0);
      },
      testing::ExitedWithCode(1), "Access denied  Program terminated.");
  struct stat target{};
  EXPECT_NE(stat(state.arguments.target.c_str(), &target), 0);  // never created
  std::remove(source.c_str());
  rmdir(directory);
}

// The Fast Load test must also see a source that may not be written.
TEST(ScanSourceDeathTest, ReadOnlyFastLoadFileIsRefused) {
  char directory[] = "/tmp/litmover-readonly-XXXXXX";
  ASSERT_NE(mkdtemp(directory), nullptr);
  chmod(directory, 0777);
  const std::string source = std::string(directory) + "/PROG.BAS";
  std::ofstream(source) << "\xFC\x00binary";
  chmod(source.c_str(), 0444);

  State state;
  state.arguments.source = source;
  state.arguments.target = std::string(directory) + "/PROG.BA$";
  state.arguments.include = "NUL";
  state.arguments.sourceBaseName = "PROG";
  state.excludedKeywords = {"CONST", "DATA", "INPUT", "ALIAS"};
  state.literalTable.Allocate(10);
  EXPECT_EXIT(
      {
        if (geteuid() == 0 && setuid(65534) != 0) std::_Exit(99);
        ScanSource(state);
        std::_Exit(0);
      },
      testing::ExitedWithCode(1),
      "Cannot process QuickBASIC - Fast Load and Save files!  Program terminated.");
  struct stat target{};
  EXPECT_NE(stat(state.arguments.target.c_str(), &target), 0);
  std::remove(source.c_str());
  rmdir(directory);
}

}  // namespace
}  // namespace litmover
