// A read that fails is reported as its error by every reading operation and
// is never taken for the end of the data. The kernel refuses every read of
// the unmapped first page of /proc/self/mem with EIO, which makes it a file
// whose reads fail without any help.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/errors.h"
#include "common/files.h"

namespace {

constexpr int16_t kDeviceIoError = 57;
constexpr const char* kFailingFile = "\\proc\\self\\mem";

struct ReadOperation {
  const char* name;
  std::function<void(int)> run;
};

void PrintTo(const ReadOperation& operation, std::ostream* out) { *out << operation.name; }

class ReadError : public ::testing::TestWithParam<ReadOperation> {
 protected:
  void SetUp() override {
    dos::CloseFile();
    dos::OpenFile(kFailingFile, 1, dos::OpenMode::Input);
    if (dos::LastError() != 0) GTEST_SKIP() << "no /proc/self/mem here";
  }
  void TearDown() override { dos::CloseFile(); }
};

TEST_P(ReadError, IsRecordedAsTheHostsError) {
  GetParam().run(1);
  EXPECT_EQ(dos::LastError(), kDeviceIoError) << GetParam().name;
  EXPECT_TRUE(dos::IsReadFailure(dos::LastError())) << GetParam().name;
  // And again: the failure is no end that a second try would pass over.
  GetParam().run(1);
  EXPECT_EQ(dos::LastError(), kDeviceIoError) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    EveryRead, ReadError,
    ::testing::Values(
        ReadOperation{"AtEnd", [](int n) { EXPECT_FALSE(dos::AtEnd(n)); }},
        ReadOperation{"ReadLine", [](int n) { EXPECT_EQ(dos::ReadLine(n), ""); }},
        ReadOperation{"ReadLine into", [](int n) { std::string line = "old"; dos::ReadLine(n, line); }},
        ReadOperation{"ReadField", [](int n) { EXPECT_EQ(dos::ReadField(n), ""); }},
        ReadOperation{"ReadBytes", [](int n) { std::string bytes(4, '.'); dos::ReadBytes(n, bytes); }},
        ReadOperation{"ReadBytesAt", [](int n) { std::string bytes(4, '.'); dos::ReadBytesAt(n, 9, bytes); }}),
    [](const ::testing::TestParamInfo<ReadOperation>& info) {
      std::string name = info.param.name;
      for (char& c : name)
        if (c == ' ') c = '_';
      return name;
    });

}  // namespace
