#include "commands.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace prjmaint {
namespace {

namespace fs = std::filesystem;

class TempDirectory {
 public:
  TempDirectory() {
    char pattern[] = "/tmp/pm_unit_XXXXXX";
    path_ = mkdtemp(pattern);
  }
  ~TempDirectory() { fs::remove_all(path_); }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

TEST(TempFileName, SkipsTakenNumbersAndNeverFollowsALink) {
  TempDirectory directory;
  // The clock gives a number from 0 to 255; 0 to 299 are taken, so the name
  // is 300 whatever the clock says -- unless a link stands there.
  for (int number = 0; number < 300; ++number) std::ofstream(directory.path() + "/" + std::to_string(number));
  const std::string victim = directory.path() + "/victim";
  ASSERT_EQ(symlink(victim.c_str(), (directory.path() + "/300").c_str()), 0);

  bool created = false;
  const std::string name = TempFileName(directory.path() + "\\", created);
  EXPECT_TRUE(created);
  EXPECT_EQ(name, directory.path() + "\\301");
  EXPECT_TRUE(fs::is_regular_file(directory.path() + "/301"));
  EXPECT_EQ(fs::file_size(directory.path() + "/301"), 0u);
  EXPECT_FALSE(fs::exists(victim));
  EXPECT_EQ(fs::file_size(directory.path() + "/299"), 0u);
}

TEST(TempFileName, GivesUpInAMissingDirectory) {
  TempDirectory directory;
  bool created = true;
  const std::string name = TempFileName(directory.path() + "/none\\", created);
  EXPECT_FALSE(created);
  EXPECT_EQ(name.rfind(directory.path() + "/none\\", 0), 0u);
}

TEST(FindProgram, DirectoryOrderBeforeExtensionOrder) {
  TempDirectory directory;
  fs::create_directories(directory.path() + "/a");
  fs::create_directories(directory.path() + "/b");
  std::ofstream(directory.path() + "/a/TOOL.BAT");
  std::ofstream(directory.path() + "/b/TOOL.COM");
  std::ofstream(directory.path() + "/b/other.exe");
  const std::string savedPath = getenv("PATH") ? getenv("PATH") : "";
  setenv("PATH", (directory.path() + "/a:" + directory.path() + "/b").c_str(), 1);
  MakeState state;
  EXPECT_EQ(FindProgram(state, "tool"), directory.path() + "/a/tool.BAT");
  EXPECT_EQ(FindProgram(state, "OTHER"), directory.path() + "/b/OTHER.EXE");
  EXPECT_EQ(FindProgram(state, "other.exe"), directory.path() + "/b/other.exe");
  EXPECT_EQ(FindProgram(state, "other.com"), "");
  // PATH is read once per run.
  setenv("PATH", "/nowhere", 1);
  EXPECT_EQ(FindProgram(state, "tool"), directory.path() + "/a/tool.BAT");
  setenv("PATH", savedPath.c_str(), 1);
}

}  // namespace
}  // namespace prjmaint
