/*
 * Checks how TempFileName claims a free numbered file and how FindProgram resolves a command name
 * along PATH. The tests run against real files in a TempDirectory of their own, which disappears
 * with its content when the test ends. TempFileName answers through the returned name, the
 * allTaken flag and the dos error state, so the tests read these together to tell a full directory
 * from an unusable one. On success the file stays open under the number passed in, and the caller
 * writes to it and closes it.
 */
#include "commands.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "common/errors.h"
#include "common/files.h"

namespace prjmaint {
namespace {

namespace fs = std::filesystem;

class TempDirectory {
 public:
  TempDirectory() {
    // mkdtemp writes the chosen name over the X's, so the pattern has to be a writable array and
    // not a pointer to a literal.
    char pattern[] = "/tmp/pm_unit_XXXXXX";
    path_ = mkdtemp(pattern);
  }
  // remove_all deletes a symbolic link itself and does not follow it, so links planted by a test
  // do not lead the cleanup elsewhere.
  ~TempDirectory() { fs::remove_all(path_); }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// The file numbers 1 and up are free in these tests.
constexpr int kInlineNumber = 2;

TEST(TempFileName, SkipsTakenNumbersAndNeverFollowsALink) {
  TempDirectory directory;
  // The clock gives a number from 0 to 255; 0 to 299 are taken, so the name
  // is 300 whatever the clock says -- unless a link stands there.
  for (int number = 0; number < 300; ++number) std::ofstream(directory.path() + "/" + std::to_string(number));
  // The victim is not created: the link at 300 dangles, and an open that followed it would bring
  // the victim into being, which the last checks would notice.
  const std::string victim = directory.path() + "/victim";
  ASSERT_EQ(symlink(victim.c_str(), (directory.path() + "/300").c_str()), 0);

  // Starts with the opposite of the expected answer, so the check also proves that the call sets
  // the flag.
  bool allTaken = true;
  const std::string name = TempFileName(directory.path() + "\\", kInlineNumber, allTaken);
  EXPECT_FALSE(allTaken);
  EXPECT_EQ(name, directory.path() + "\\301");
  // The file is open under the number: what is written lands in it.
  dos::WriteFileText(kInlineNumber, "line", true);
  dos::CloseFile({kInlineNumber});
  EXPECT_EQ(dos::LastError(), 0);
  EXPECT_TRUE(fs::is_regular_file(directory.path() + "/301"));
  // Four characters of text and a two-byte line end.
  EXPECT_EQ(fs::file_size(directory.path() + "/301"), 6u);
  EXPECT_FALSE(fs::exists(victim));
  EXPECT_EQ(fs::file_size(directory.path() + "/299"), 0u);
}

TEST(TempFileName, GivesUpInAMissingDirectory) {
  TempDirectory directory;
  bool allTaken = true;
  const std::string name = TempFileName(directory.path() + "/none\\", kInlineNumber, allTaken);
  EXPECT_EQ(name, "");
  EXPECT_FALSE(allTaken);
  // An error number together with a false allTaken marks a directory that cannot be used, as
  // opposed to one that is full.
  EXPECT_EQ(dos::LastError(), 76);
  EXPECT_EQ(dos::FreeFileNumber(), 1);
}

TEST(TempFileName, GivesUpWhenEveryNumberIsTakenAndTouchesNothing) {
  TempDirectory directory;
  // Files, a directory and links (one leading nowhere) all count as taken.
  const std::string theirs = directory.path() + "/theirs";
  std::ofstream(theirs) << "someone else's";
  // Wherever the clock starts, from 0 to 255, at least 1045 taken numbers follow in a row (255 to
  // 1299).
  for (int number = 0; number < 1300; ++number) {
    const std::string path = directory.path() + "/" + std::to_string(number);
    switch (number % 4) {
      case 0: std::ofstream(path) << number; break;
      case 1: ASSERT_EQ(symlink(theirs.c_str(), path.c_str()), 0); break;
      case 2: ASSERT_EQ(symlink((theirs + ".none").c_str(), path.c_str()), 0); break;
      default: fs::create_directory(path);
    }
  }
  bool allTaken = false;
  EXPECT_EQ(TempFileName(directory.path() + "/", kInlineNumber, allTaken), "");
  EXPECT_TRUE(allTaken);
  EXPECT_EQ(dos::FreeFileNumber(), 1);
  // Writing through a link of case 1 would have changed this text; writing through one of case 2
  // would have created the ".none" file.
  std::ifstream in(theirs);
  std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(content, "someone else's");
  EXPECT_FALSE(fs::exists(theirs + ".none"));
  size_t entries = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(directory.path())) ++entries;
  // The 1300 numbered entries and "theirs".
  EXPECT_EQ(entries, 1301u);
}

TEST(FindProgram, DirectoryOrderBeforeExtensionOrder) {
  TempDirectory directory;
  fs::create_directories(directory.path() + "/a");
  fs::create_directories(directory.path() + "/b");
  std::ofstream(directory.path() + "/a/TOOL.BAT");
  std::ofstream(directory.path() + "/b/TOOL.COM");
  std::ofstream(directory.path() + "/b/other.exe");
  // Copied into a string because setenv may invalidate the pointer that getenv returned; PATH
  // belongs to the whole process and is put back at the end.
  const std::string savedPath = getenv("PATH") ? getenv("PATH") : "";
  setenv("PATH", (directory.path() + "/a:" + directory.path() + "/b").c_str(), 1);
  MakeState state;
  // Directory a wins with its .BAT although b holds a .COM. The result is the name as typed plus
  // an upper-case extension, whatever the case on disk.
  EXPECT_EQ(FindProgram(state, "tool"), directory.path() + "/a/tool.BAT");
  EXPECT_EQ(FindProgram(state, "OTHER"), directory.path() + "/b/OTHER.EXE");
  EXPECT_EQ(FindProgram(state, "other.exe"), directory.path() + "/b/other.exe");
  // A name that brings its own extension is not tried with others, so other.exe does not answer
  // for it.
  EXPECT_EQ(FindProgram(state, "other.com"), "");
  // PATH is read once per run.
  setenv("PATH", "/nowhere", 1);
  EXPECT_EQ(FindProgram(state, "tool"), directory.path() + "/a/tool.BAT");
  setenv("PATH", savedPath.c_str(), 1);
}

}  // namespace
}  // namespace prjmaint
