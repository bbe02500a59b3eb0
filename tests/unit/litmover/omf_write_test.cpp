// WriteObjectModule through the library's files: what lands on the disk, and
// what it reports when it cannot open or cannot write.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "common/errors.h"
#include "common/files.h"
#include "common/replacement.h"
#include "driver.h"
#include "object_module.h"
#include "omf_fixtures.h"

namespace {

namespace fs = std::filesystem;
using litmover::ObjectModuleResult;

// The module written and, as the pass does, put in place; a failure to put
// it in place (buffered bytes that meet a full disk) is a failed write.
ObjectModuleResult WriteObjectModule(const std::string& name, std::string_view baseName,
                                     const std::vector<std::string>& literals, int32_t& literalBytes) {
  const ObjectModuleResult result = litmover::WriteObjectModule(name, baseName, literals, literalBytes);
  if (result != ObjectModuleResult::Written) return result;
  return dos::CommitReplacements({litmover::kObjectFile}) ? result : ObjectModuleResult::WriteFailed;
}

class ObjectModuleFile : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "omfwriteXXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    dos::CloseFile();
    fs::remove_all(dir_);
  }
  std::string Name(const std::string& leaf) const { return (dir_ / leaf).string(); }
  static std::string Contents(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  }
  fs::path dir_;
};

TEST_F(ObjectModuleFile, WritesTheRecordsOverAnyOldFileAndAddsTheLengths) {
  const std::vector<std::string> literals = {"Yes", "No", "Cancel"};
  const std::string name = Name("PROG.OB$");
  std::ofstream(name, std::ios::binary) << std::string(5000, 'X');  // an older, larger module
  int32_t literalBytes = 100;
  ASSERT_EQ(WriteObjectModule(name, "PROG", literals, literalBytes), ObjectModuleResult::Written);
  EXPECT_EQ(literalBytes, 111);
  EXPECT_TRUE(Contents(name) == omftest::Joined(litmover::ObjectModuleRecords("PROG", literals)));

  // Again, as a second pass does: the same file from scratch.
  literalBytes = 0;
  ASSERT_EQ(WriteObjectModule(name, "PROG", {}, literalBytes), ObjectModuleResult::Written);
  EXPECT_EQ(literalBytes, 0);
  EXPECT_TRUE(Contents(name) == omftest::Joined(litmover::ObjectModuleRecords("PROG", {})));
}

TEST_F(ObjectModuleFile, NulDiscardsEverything) {
  int32_t literalBytes = 0;
  EXPECT_EQ(WriteObjectModule("NUL", "PROG", {"Hello"}, literalBytes), ObjectModuleResult::Written);
  EXPECT_EQ(literalBytes, 5);
  EXPECT_EQ(WriteObjectModule(Name("NUL.OBJ"), "PROG", {"Hello"}, literalBytes), ObjectModuleResult::Written);
  EXPECT_TRUE(fs::is_empty(dir_));
}

TEST_F(ObjectModuleFile, CannotOpenInAMissingDirectory) {
  int32_t literalBytes = 0;
  EXPECT_EQ(WriteObjectModule(Name("NODIR/PROG.OB$"), "PROG", {"Hello"}, literalBytes),
            ObjectModuleResult::CannotOpen);
  EXPECT_NE(dos::LastError(), 0);
}

// A disk that fills up, made with a file size limit: a small module fails
// only when the buffered bytes go out at the close, a large one already at a
// record. Either way the failure is reported, with LastError for the message.
TEST_F(ObjectModuleFile, FullDiskIsAWriteFailure) {
  struct Case {
    const char* what;
    std::vector<std::string> literals;
  };
  const Case cases[] = {
      {"small module", {"Yes", "No", "Cancel"}},
      {"64K module", omftest::LiteralsForTable(65535 - 41)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    small.rlim_cur = 100;
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    int32_t literalBytes = 0;
    const ObjectModuleResult result = WriteObjectModule(Name("PROG.OB$"), "PROG", c.literals, literalBytes);
    const std::string message = dos::ErrorMessage(dos::LastError());
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(result, ObjectModuleResult::WriteFailed);
    EXPECT_EQ(message, "Disk is full");
    dos::CloseFile({3});
  }
}

}  // namespace
