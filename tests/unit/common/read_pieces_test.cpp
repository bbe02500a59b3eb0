// Reads that jump about a file, Today's date and a file's own spelling.
#include <random>

#include "common/system.h"
#include "fixture.h"

namespace common_test {
namespace {

using dos::LastError;

class ReadPieces : public TempDirTest {};

// Every read at a random position gives the file's bytes there, also when
// the positions run over more pieces than are kept and after a write.
TEST_F(ReadPieces, RandomReadsGiveTheBytesOfTheFile) {
  std::string content(20 * 64 * 1024 + 123, '\0');
  std::mt19937 random(7);
  for (char& c : content) c = static_cast<char>(random());
  WriteHostFile("DATA.BIN", content);
  dos::OpenFile("DATA.BIN", 1, dos::OpenMode::Binary);
  ASSERT_EQ(LastError(), 0);
  for (int i = 0; i < 2000; ++i) {
    const int32_t position = static_cast<int32_t>(random() % content.size()) + 1;
    std::string bytes(static_cast<size_t>(random() % 300), '\0');
    dos::ReadBytesAt(1, position, bytes);
    const std::string expected = content.substr(static_cast<size_t>(position - 1), bytes.size());
    ASSERT_EQ(bytes.substr(0, expected.size()), expected) << "at " << position;
    ASSERT_EQ(LastError(), expected.size() == bytes.size() ? 0 : 62);
    if (i == 1000) {
      // A write drops everything read before: later reads see it.
      dos::SeekTo(1, 70000);
      dos::WriteBytes(1, "NEW");
      content.replace(69999, 3, "NEW");
    }
  }
  std::string changed(3, '\0');
  dos::ReadBytesAt(1, 70000, changed);
  EXPECT_EQ(changed, "NEW");
}

class Clock : public TempDirTest {};

TEST_F(Clock, TodayFollowsSourceDateEpochInLocalTime) {
  SetEnvironment("TZ", "UTC");
  tzset();
  SetEnvironment("SOURCE_DATE_EPOCH", "1000000001");  // 2001-09-09 01:46:41 UTC
  const dos::DosStamp stamp = dos::Today();
  EXPECT_EQ(stamp.date, ((2001 - 1980) << 9) | (9 << 5) | 9);
  EXPECT_EQ(stamp.time, (1 << 11) | (46 << 5) | 20);
  SetEnvironment("SOURCE_DATE_EPOCH", "not a number");
  EXPECT_GE(dos::Today().date >> 9, 2024 - 1980);
}

class OwnSpelling : public TempDirTest {};

TEST_F(OwnSpelling, ExistingNameTakesTheSpellingOnDisk) {
  ASSERT_EQ(mkdir("Src", 0755), 0);
  WriteHostFile("Src/prog.bas", "x");
  SetEnvironment("DOS_DRIVE_Q", Dir());
  struct Case {
    const char* given;
    const char* expected;
  } cases[] = {
      {"SRC\\PROG.BAS", "SRC\\prog.bas"},
      {"Q:\\SRC/Prog.Bas", "Q:\\SRC/prog.bas"},
      {"SRC\\OTHER.BAS", "SRC\\OTHER.BAS"},  // no such file: as given
      {"SRC", "SRC"},                        // a directory is no file
      {"NUL", "NUL"},
  };
  for (const Case& c : cases) EXPECT_EQ(dos::ExistingName(c.given), c.expected) << c.given;
}

}  // namespace
}  // namespace common_test
