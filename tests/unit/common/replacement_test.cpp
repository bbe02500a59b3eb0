// Outputs written as replacements: the old file is untouched until the new
// text is complete, then the new text takes its name in one step; a backup
// name gets the old text first; a replacement given up leaves no trace.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "common/errors.h"
#include "common/files.h"
#include "common/replacement.h"
#include "fixture.h"

namespace {

using common_test::TempDirTest;

constexpr int16_t kAccessDenied = 75;
constexpr int16_t kNumberInUse = 55;

class Replacement : public TempDirTest {
 protected:
  // Opens the replacement of name as file 1 and writes text to it.
  void Write(const std::string& name, const std::string& text) {
    dos::OpenReplacement(name, 1);
    ASSERT_EQ(dos::LastError(), 0);
    dos::WriteFileText(1, text, false);
    ASSERT_EQ(dos::LastError(), 0);
  }
  static mode_t Mode(const std::string& path) {
    struct stat info {};
    stat(path.c_str(), &info);
    return info.st_mode & 07777;
  }
  // Everything in the directory but the names given is a stray file.
  void ExpectOnly(std::initializer_list<std::string> names) {
    size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Dir())) {
      ++count;
      const std::string name = entry.path().filename().string();
      EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << "stray file " << name;
    }
    EXPECT_EQ(count, names.size());
  }
};

TEST_F(Replacement, TheOldTextStaysUntilTheCommitAndTheNewOneTakesItsName) {
  WriteHostFile("PROG.BA$", "old text\r\n");
  chmod("PROG.BA$", 0640);
  Write("PROG.BA$", std::string(200000, 'n'));
  EXPECT_EQ(ReadHostFile("PROG.BA$"), "old text\r\n");
  ASSERT_TRUE(dos::CommitReplacements({1}));
  EXPECT_EQ(ReadHostFile("PROG.BA$"), std::string(200000, 'n'));
#ifndef _WIN32  // Windows keeps no such access rights
  EXPECT_EQ(Mode("PROG.BA$"), 0640u);
#endif
  ExpectOnly({"PROG.BA$"});
}

TEST_F(Replacement, ANewFileAppearsOnlyAtTheCommit) {
  Write("NEW.TRN", "text");
  EXPECT_FALSE(HostExists("NEW.TRN"));
  ASSERT_TRUE(dos::CommitReplacements({1}));
  EXPECT_EQ(ReadHostFile("NEW.TRN"), "text");
  ExpectOnly({"NEW.TRN"});
}

TEST_F(Replacement, ANameInOtherCaseReplacesTheFileAsSpelledOnDisk) {
  WriteHostFile("prog.ba$", "old");
  Write("PROG.BA$", "new");
  ASSERT_TRUE(dos::CommitReplacements({1}));
  EXPECT_EQ(ReadHostFile("prog.ba$"), "new");
  ExpectOnly({"prog.ba$"});
}

// Given up by CloseFile, by the end of the program or by a failure of
// another replacement committed with it: the old files stay, the new go.
TEST_F(Replacement, AReplacementGivenUpLeavesTheOldFile) {
  WriteHostFile("A.OUT", "old a");
  Write("A.OUT", "new a");
  dos::CloseFile({1});
  EXPECT_EQ(ReadHostFile("A.OUT"), "old a");
  ExpectOnly({"A.OUT"});

  Write("A.OUT", "new a");
  EXPECT_FALSE(dos::CommitReplacements({1, 7}));  // 7 is not open
  EXPECT_EQ(ReadHostFile("A.OUT"), "old a");
  ExpectOnly({"A.OUT"});
}

TEST_F(Replacement, AFileMarkedReadOnlyIsRefused) {
  WriteHostFile("RO.BAS", "old");
  chmod("RO.BAS", 0444);
  dos::OpenReplacement("RO.BAS", 1);
  EXPECT_EQ(dos::LastError(), kAccessDenied);
  ExpectOnly({"RO.BAS"});
}

TEST_F(Replacement, ANumberInUseIsRefused) {
  Write("A.OUT", "a");
  dos::OpenReplacement("B.OUT", 1);
  EXPECT_EQ(dos::LastError(), kNumberInUse);
}

// A leftover of an interrupted run keeps its name and is found; the new
// file takes the next number.
TEST_F(Replacement, ALeftoverIsPassedOverAndFound) {
  WriteHostFile("PROG.BAS", "old");
  WriteHostFile("PROG.BAS.~1", "half of a new text");
  WriteHostFile("PROG.BAS.~x", "not ours");
  EXPECT_EQ(dos::LeftoverReplacement("PROG.BAS"), "PROG.BAS.~1");
  EXPECT_EQ(dos::LeftoverReplacement("OTHER.BAS"), "");
  Write("PROG.BAS", "new");
  EXPECT_TRUE(HostExists("PROG.BAS.~2"));
  ASSERT_TRUE(dos::CommitReplacements({1}));
  EXPECT_EQ(ReadHostFile("PROG.BAS.~1"), "half of a new text");
  EXPECT_EQ(ReadHostFile("PROG.BAS"), "new");
}

#ifndef _WIN32  // symbolic links of a POSIX host
TEST_F(Replacement, ALinkKeepsLeadingToTheReplacedFile) {
  ASSERT_EQ(mkdir("real", 0755), 0);
  WriteHostFile("real/PROG.TRN", "old");
  ASSERT_EQ(symlink("real/PROG.TRN", "PROG.TRN"), 0);
  Write("PROG.TRN", "new");
  ASSERT_TRUE(dos::CommitReplacements({1}));
  EXPECT_EQ(ReadHostFile("real/PROG.TRN"), "new");
  struct stat info {};
  ASSERT_EQ(lstat("PROG.TRN", &info), 0);
  EXPECT_TRUE(S_ISLNK(info.st_mode));
}
#endif

struct BackupCase {
  const char* name;
  const char* oldBackup;  // nullptr: none
  dos::Backup kind;
  dos::Commit result;
  const char* module;     // afterwards
  const char* backup;     // afterwards; nullptr: none
};

class ReplacementWithBackup : public Replacement, public ::testing::WithParamInterface<BackupCase> {};

TEST_P(ReplacementWithBackup, EachNameHoldsAWholeText) {
  const BackupCase& c = GetParam();
  WriteHostFile("PROG.BAS", "old module");
  if (c.oldBackup != nullptr) WriteHostFile("PROG.BAK", c.oldBackup);
  Write("PROG.BAS", "new module");
  EXPECT_EQ(dos::CommitReplacement(1, "PROG.BAK", c.kind), c.result);
  EXPECT_EQ(ReadHostFile("PROG.BAS"), c.module);
  if (c.backup != nullptr) {
    EXPECT_EQ(ReadHostFile("PROG.BAK"), c.backup);
    ExpectOnly({"PROG.BAS", "PROG.BAK"});
  } else {
    ExpectOnly({"PROG.BAS"});
  }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ReplacementWithBackup,
    ::testing::Values(
        BackupCase{"NewBackup", nullptr, dos::Backup::New, dos::Commit::Done, "new module", "old module"},
        BackupCase{"NewBackupTaken", "old backup", dos::Backup::New, dos::Commit::BackupFailed, "old module",
                   "old backup"},
        BackupCase{"BackupReplaced", "old backup", dos::Backup::Replace, dos::Commit::Done, "new module",
                   "old module"},
        BackupCase{"BackupKept", "old backup", dos::Backup::None, dos::Commit::Done, "new module", "old backup"},
        BackupCase{"NoBackup", nullptr, dos::Backup::None, dos::Commit::Done, "new module", nullptr}),
    [](const ::testing::TestParamInfo<BackupCase>& info) { return std::string(info.param.name); });

}  // namespace
