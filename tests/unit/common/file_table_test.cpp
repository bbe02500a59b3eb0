// The file table: the three open modes, bad file numbers and modes, and the
// host's failures as DOS error numbers.
#include <signal.h>
#include <sys/resource.h>
#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "common/files.h"
#include "fixture.h"

namespace {

using common_test::TempDirTest;
using dos::OpenMode;

// Files are opened under fixed numbers. After each call LastError tells how it went, with 0 for
// success.
class FileTable : public TempDirTest {};

// The 60 new bytes replace the first 60 and the other 40 stay. Positions count from 1, so a file
// just opened stands at 1, not 0.
TEST_F(FileTable, BinaryOpenKeepsTheContentAndNeverShortens) {
  std::string old;
  for (int i = 0; i < 100; ++i) old += static_cast<char>('0' + i % 10);
  WriteHostFile("HUNDRED.DAT", old);
  dos::OpenFile("HUNDRED.DAT", 1, OpenMode::Binary);
  ASSERT_EQ(dos::LastError(), 0);
  EXPECT_EQ(dos::FilePosition(1), 1);
  dos::WriteBytes(1, std::string(60, 'N'));
  EXPECT_EQ(dos::LastError(), 0);
  dos::CloseFile({1});
  EXPECT_EQ(dos::LastError(), 0);
  EXPECT_EQ(ReadHostFile("HUNDRED.DAT"), std::string(60, 'N') + old.substr(60));
}

// The empty file must exist even though nothing is written to it. CloseFile without a list closes
// both numbers.
TEST_F(FileTable, BinaryAndOutputCreateAMissingFile) {
  dos::OpenFile("NEW.BIN", 1, OpenMode::Binary);
  EXPECT_EQ(dos::LastError(), 0);
  EXPECT_EQ(dos::FileLength(1), 0);
  dos::OpenFile("NEW.TXT", 2, OpenMode::Output);
  EXPECT_EQ(dos::LastError(), 0);
  dos::CloseFile();
  EXPECT_TRUE(HostExists("NEW.BIN"));
  EXPECT_TRUE(HostExists("NEW.TXT"));
}

// The lookup ignores case, so the existing prog.ba$ is emptied and keeps its spelling. On a host
// that tells case apart, a plain open would have left a second file beside it. The last argument
// of WriteFileText adds CR LF.
TEST_F(FileTable, OutputEmptiesTheFileFoundInAnotherCase) {
  WriteHostFile("prog.ba$", "old text\r\n");
  dos::OpenFile("PROG.BA$", 1, OpenMode::Output);
  ASSERT_EQ(dos::LastError(), 0);
  dos::WriteFileText(1, "new", true);
  dos::CloseFile({1});
  EXPECT_EQ(ReadHostFile("prog.ba$"), "new\r\n");
  EXPECT_FALSE(HostExists("PROG.BA$"));
}

TEST_F(FileTable, ANumberInUseRecords55AndLeavesTheOpenFileAlone) {
  WriteHostFile("FIRST.TXT", "L1\r\nL2\r\n");
  dos::OpenFile("FIRST.TXT", 4, OpenMode::Input);
  EXPECT_EQ(dos::ReadLine(4), "L1");
  for (OpenMode mode : {OpenMode::Input, OpenMode::Output, OpenMode::Binary}) {
    // The number has to be checked before the host is touched, or Output and Binary would create
    // SECOND.TXT.
    dos::OpenFile("SECOND.TXT", 4, mode);
    EXPECT_EQ(dos::LastError(), 55);
  }
  // The same name again in Output mode must not empty the file that is open for reading.
  dos::OpenFile("FIRST.TXT", 4, OpenMode::Output);
  EXPECT_EQ(dos::LastError(), 55);
  EXPECT_FALSE(HostExists("SECOND.TXT"));
  // L1 and its CR LF take 4 bytes, so the next line starts at 5. Reading goes on there as if the
  // failed opens had not happened.
  EXPECT_EQ(dos::FilePosition(4), 5);
  EXPECT_EQ(dos::ReadLine(4), "L2");
  EXPECT_EQ(dos::LastError(), 0);
  EXPECT_EQ(ReadHostFile("FIRST.TXT"), "L1\r\nL2\r\n");
}

TEST_F(FileTable, BadModeRecords54AndOpensNothing) {
  // The value lies outside the named modes. It must be refused before a file is created or the
  // number is taken, as the open with a proper mode below shows.
  dos::OpenFile("MODE.TXT", 1, static_cast<OpenMode>(7));
  EXPECT_EQ(dos::LastError(), 54);
  EXPECT_FALSE(HostExists("MODE.TXT"));
  EXPECT_EQ(dos::FreeFileNumber(), 1);
  dos::OpenFile("MODE.TXT", 1, OpenMode::Output);
  EXPECT_EQ(dos::LastError(), 0);
}

// Every operation on a number outside 1 to 15 or on a closed slot records
// 52 and leaves the open file 1 exactly as it was.
TEST_F(FileTable, BadFileNumbersRecord52AndChangeNothing) {
  WriteHostFile("KEEP.TXT", "ABCDEF");
  dos::OpenFile("KEEP.TXT", 1, OpenMode::Binary);
  // Position 3 differs from that of a fresh file, so an operation that moved or reopened file 1 by
  // mistake would show.
  dos::SeekTo(1, 3);
  struct Operation {
    const char* name;
    std::function<void(int)> run;
  };
  // Starts as two dots, so that a read which fails but still writes to the buffer is noticed.
  std::string sink(2, '.');
  const Operation operations[] = {
      {"OpenFile", [](int n) { dos::OpenFile("OTHER.TXT", n, OpenMode::Output); }},
      {"CloseFile", [](int n) { dos::CloseFile({n}); }},
      {"ReadLine", [](int n) { EXPECT_EQ(dos::ReadLine(n), ""); }},
      {"ReadLineView", [](int n) { EXPECT_EQ(dos::ReadLineView(n), ""); }},
      {"ReadField", [](int n) { EXPECT_EQ(dos::ReadField(n), ""); }},
      {"AtEnd", [](int n) { EXPECT_TRUE(dos::AtEnd(n)); }},
      {"WriteFileText", [](int n) { dos::WriteFileText(n, "X", true); }},
      {"ReadBytes", [&](int n) { dos::ReadBytes(n, sink); }},
      {"ReadBytesAt", [&](int n) { dos::ReadBytesAt(n, 1, sink); }},
      {"WriteBytes", [](int n) { dos::WriteBytes(n, "X"); }},
      {"SeekTo", [](int n) { dos::SeekTo(n, 1); }},
      {"FileLength", [](int n) { EXPECT_EQ(dos::FileLength(n), 0); }},
  };
  // 0, 16 and -1 are out of range; 2 and 15 are valid numbers with no file open.
  for (int number : {0, 16, -1, 2, 15}) {
    for (const Operation& operation : operations) {
      // Opening a free number within the range is legitimate and would succeed, so OpenFile is
      // tried only with the numbers out of range.
      if (std::string(operation.name) == "OpenFile" && number >= 1 && number <= 15) continue;
      operation.run(number);
      EXPECT_EQ(dos::LastError(), 52) << operation.name << " " << number;
      EXPECT_EQ(sink, "..") << operation.name << " " << number;
      EXPECT_EQ(dos::FilePosition(1), 3) << operation.name << " " << number;
    }
  }
  EXPECT_FALSE(HostExists("OTHER.TXT"));
  EXPECT_EQ(dos::FreeFileNumber(), 2);
  EXPECT_EQ(dos::ReadLine(1), "CDEF");
  dos::CloseFile({1});
  EXPECT_EQ(ReadHostFile("KEEP.TXT"), "ABCDEF");
}

TEST_F(FileTable, ANumberClosedAfterReadingReadsNothingMore) {
  // What was read ahead under the number must go with the file.
  WriteHostFile("LINES.TXT", "ONE\r\nTWO\r\nTHREE\r\n");
  dos::OpenFile("LINES.TXT", 2, OpenMode::Input);
  EXPECT_EQ(dos::ReadLineView(2), "ONE");
  dos::CloseFile({2});
  // The answer is true as well as an error, so a loop that reads until AtEnd stops on a closed
  // number instead of running on.
  EXPECT_TRUE(dos::AtEnd(2));
  EXPECT_EQ(dos::LastError(), 52);
  EXPECT_EQ(dos::ReadLineView(2), "");
  EXPECT_EQ(dos::LastError(), 52);
  EXPECT_EQ(dos::ReadLine(2), "");
  EXPECT_EQ(dos::LastError(), 52);
}

TEST_F(FileTable, CloseFileClosesTheGoodNumbersOfAList) {
  dos::OpenFile("A.TXT", 1, OpenMode::Output);
  dos::OpenFile("B.TXT", 3, OpenMode::Output);
  // Number 2 is not open and causes the 52, but the list is worked through to its end: number 3 is
  // closed, as the next write shows, and number 1 stays open.
  dos::CloseFile({2, 3});
  EXPECT_EQ(dos::LastError(), 52);
  dos::WriteBytes(3, "x");
  EXPECT_EQ(dos::LastError(), 52);
  dos::WriteBytes(1, "x");
  EXPECT_EQ(dos::LastError(), 0);
  dos::CloseFile();
  EXPECT_EQ(dos::LastError(), 0);
  EXPECT_EQ(ReadHostFile("A.TXT"), "x");
}

// When all numbers are taken the answer is 0, which is no valid number. Closing 7 makes exactly
// that one available again.
TEST_F(FileTable, FifteenFilesAndTheLowestFreeNumber) {
  for (int n = 1; n <= dos::kFileSlots; ++n) {
    EXPECT_EQ(dos::FreeFileNumber(), n);
    dos::OpenFile("F" + std::to_string(n) + ".TXT", n, OpenMode::Output);
    ASSERT_EQ(dos::LastError(), 0) << n;
  }
  EXPECT_EQ(dos::FreeFileNumber(), 0);
  dos::CloseFile({7});
  EXPECT_EQ(dos::FreeFileNumber(), 7);
}

TEST_F(FileTable, HostFailuresAsDosErrors) {
  std::filesystem::create_directory("SUBDIR");
  WriteHostFile("PLAIN.TXT", "x");
  struct Case {
    const char* name;
    OpenMode mode;
    int16_t error;
  };
  // 53 means that the folder exists but the file does not; 76 means that the way to it fails, also
  // when a part of it is a plain file. A folder opened as a file gives 75, and "subdir" must find
  // SUBDIR instead of creating a new file. The empty name gives 76.
  const Case cases[] = {
      {"MISSING.TXT", OpenMode::Input, 53},
      {"NODIR\\FILE.TXT", OpenMode::Input, 76},
      {"NODIR\\FILE.TXT", OpenMode::Output, 76},
      {"NODIR\\FILE.TXT", OpenMode::Binary, 76},
      {"PLAIN.TXT\\FILE.TXT", OpenMode::Input, 76},
      {"PLAIN.TXT\\FILE.TXT", OpenMode::Output, 76},
      {"SUBDIR", OpenMode::Input, 75},
      {"subdir", OpenMode::Output, 75},
      {"SUBDIR", OpenMode::Binary, 75},
      {"", OpenMode::Input, 76},
  };
  for (const Case& c : cases) {
    dos::OpenFile(c.name, 1, c.mode);
    EXPECT_EQ(dos::LastError(), c.error) << c.name;
    // A failed open gives the number back, so all cases can use number 1 in turn.
    EXPECT_EQ(dos::FreeFileNumber(), 1) << c.name;
  }
  EXPECT_EQ(dos::ErrorMessage(53), "File not found");
  EXPECT_TRUE(std::filesystem::is_directory("SUBDIR"));
  EXPECT_EQ(ReadHostFile("PLAIN.TXT"), "x");
}

// Many hosts allow * and ? in file names, so opening for output could create such a file. The
// check comes before the folder is looked up: SUB does not exist, yet the error is 64 and not 76.
TEST_F(FileTable, WildcardsNameNoFileToOpenOrCreate) {
  WriteHostFile("PROG.BAS", "x");
  for (const char* name : {"*.BAS", "PROG.BA?", "?", "SUB\\*"}) {
    for (OpenMode mode : {OpenMode::Input, OpenMode::Output, OpenMode::Binary}) {
      dos::OpenFile(name, 1, mode);
      EXPECT_EQ(dos::LastError(), 64) << name;
      EXPECT_EQ(dos::FreeFileNumber(), 1) << name;
    }
    EXPECT_FALSE(dos::CreateNewFile(name)) << name;
    EXPECT_EQ(dos::LastError(), 64) << name;
  }
  EXPECT_EQ(dos::ErrorMessage(64), "Bad filename");
  EXPECT_EQ(ReadHostFile("PROG.BAS"), "x");
  int entries = 0;
  for (const auto& entry : std::filesystem::directory_iterator(".")) entries += entry.exists() ? 1 : 0;
  // PROG.BAS is still the only entry, so none of the attempts left a file behind.
  EXPECT_EQ(entries, 1);
}

TEST_F(FileTable, TooManyOpenFilesRecords67) {
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
  int highest = 0;
  // The iterator's own descriptor may be in this list. It is closed when the loop ends and is then
  // one of the gaps filled below.
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
    highest = std::max(highest, std::stoi(entry.path().filename().string()));
  // Fill the gaps below the highest descriptor, then leave room for two.
  std::vector<int> fillers;
  for (int fd; (fd = open("/dev/null", O_RDONLY)) >= 0;) {
    // The first descriptor above the highest shows that no gap is left. It is closed again,
    // because it would take one of the two places meant for the test.
    if (fd > highest) {
      close(fd);
      break;
    }
    fillers.push_back(fd);
  }
  rlimit limit = saved;
  // The limit is one above the largest descriptor allowed. With highest at 5 it becomes 8, so 6
  // and 7 can still be opened and the third open fails.
  limit.rlim_cur = static_cast<rlim_t>(highest + 3);
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &limit), 0);
  int16_t error = 0;
  int opened = 0;
  for (int n = 1; n <= dos::kFileSlots && error == 0; ++n) {
    dos::OpenFile("F" + std::to_string(n) + ".TXT", n, OpenMode::Output);
    error = dos::LastError();
    if (error == 0) ++opened;
  }
  // The limit is restored and the fillers are closed before the expectations, so that a failing
  // one cannot leave the process short of descriptors.
  setrlimit(RLIMIT_NOFILE, &saved);
  for (int fd : fillers) close(fd);
  EXPECT_EQ(error, 67);
  EXPECT_EQ(opened, 2);
  EXPECT_EQ(dos::ErrorMessage(error), "Directory is full");
  EXPECT_EQ(dos::FreeFileNumber(), opened + 1);
}

// The refusal leaves the position at 1 and nothing waiting to be written, so CloseFile reports
// success.
TEST_F(FileTable, WritingToAFileOpenedForInputIsRefused) {
  WriteHostFile("IN.TXT", "keep");
  dos::OpenFile("IN.TXT", 1, OpenMode::Input);
  dos::WriteFileText(1, "X", true);
  EXPECT_EQ(dos::LastError(), 75);
  dos::WriteBytes(1, "X");
  EXPECT_EQ(dos::LastError(), 75);
  EXPECT_EQ(dos::FilePosition(1), 1);
  dos::CloseFile({1});
  EXPECT_EQ(dos::LastError(), 0);
  EXPECT_EQ(ReadHostFile("IN.TXT"), "keep");
}

TEST_F(FileTable, ReadPastTheEndRecords62) {
  WriteHostFile("SHORT.DAT", "ABC");
  dos::OpenFile("SHORT.DAT", 1, OpenMode::Input);
  std::string four(4, '.');
  // Reading 4 bytes from position 2 finds B and C. They are delivered, the rest of the buffer
  // keeps its dots, and the short read is recorded as 62.
  dos::ReadBytesAt(1, 2, four);
  EXPECT_EQ(dos::LastError(), 62);
  EXPECT_EQ(dos::LastError(), dos::kInputPastEnd);
  EXPECT_FALSE(dos::IsReadFailure(dos::LastError()));  // the end, not a failure
  EXPECT_EQ(four, "BC..");
  EXPECT_EQ(dos::ErrorMessage(dos::LastError()), "Input past end");
  std::string none;
  // A request for no bytes succeeds even where nothing is left to read, and it replaces the
  // earlier error with 0.
  dos::ReadBytes(1, none);
  EXPECT_EQ(dos::LastError(), 0);
}

TEST_F(FileTable, LengthAndSeekWorkInEveryModeAndKeepThePosition) {
  WriteHostFile("LEN.DAT", "0123456789");
  dos::OpenFile("LEN.DAT", 1, OpenMode::Input);
  dos::SeekTo(1, 4);
  // Asking for the length must not move the position: the read below continues at 4 and returns
  // the bytes 3 and 4.
  EXPECT_EQ(dos::FileLength(1), 10);
  EXPECT_EQ(dos::FilePosition(1), 4);
  std::string two(2, '.');
  dos::ReadBytes(1, two);
  EXPECT_EQ(two, "34");
  // A position before the first byte is refused and changes nothing.
  dos::SeekTo(1, 0);
  EXPECT_NE(dos::LastError(), 0);
  EXPECT_EQ(dos::FilePosition(1), 6);
  dos::ReadBytesAt(1, -5, two);
  EXPECT_NE(dos::LastError(), 0);
  EXPECT_EQ(two, "34");
  EXPECT_EQ(dos::FilePosition(1), 6);
  // Positions 9 and 10 are the last two bytes, so this read ends exactly at the end of the file
  // and is no error.
  dos::ReadBytesAt(1, 9, two);
  EXPECT_EQ(dos::LastError(), 0);
  EXPECT_EQ(two, "89");
}

// The name counts as the device in any case, with an extension, with a final colon and behind a
// folder, even one that does not exist. The length stays 0 after writes, and reading meets the end
// at once.
TEST_F(FileTable, TheNullDeviceSwallowsWritesAndHasNoData) {
  for (const char* name : {"NUL", "nul", "Nul.Txt", "NUL.BA$", "SUB\\NUL", "NOWHERE\\NUL.OB$", "nul:"}) {
    dos::OpenFile(name, 1, OpenMode::Output);
    ASSERT_EQ(dos::LastError(), 0) << name;
    dos::WriteFileText(1, "gone", true);
    dos::WriteBytes(1, "gone");
    EXPECT_EQ(dos::LastError(), 0) << name;
    EXPECT_EQ(dos::FileLength(1), 0) << name;
    dos::CloseFile({1});
    EXPECT_EQ(dos::LastError(), 0) << name;

    dos::OpenFile(name, 1, OpenMode::Input);
    ASSERT_EQ(dos::LastError(), 0) << name;
    EXPECT_TRUE(dos::AtEnd(1));
    EXPECT_EQ(dos::ReadLine(1), "");
    EXPECT_EQ(dos::LastError(), 62) << name;
    dos::CloseFile({1});
  }
  // No file may appear under any of these names.
  EXPECT_TRUE(std::filesystem::is_empty("."));
}

#ifndef _WIN32
// A FIFO may never end: it is refused for reading at once (no wait for a
// writer), but a stream may be one, ended by its writer.
TEST_F(FileTable, AFifoIsRefusedForReadingButTakenAsAStream) {
  ASSERT_EQ(mkfifo("PIPE.BAS", 0600), 0);
  for (OpenMode mode : {OpenMode::Input, OpenMode::Binary}) {
    dos::OpenFile("PIPE.BAS", 1, mode);
    EXPECT_EQ(dos::LastError(), 75);
    dos::CloseFile({1});
  }
  // The writer needs a process of its own, because opening a FIFO for one direction normally waits
  // until the other side is open too.
  const pid_t writer = fork();
  if (writer == 0) {
    const int fd = open("PIPE.BAS", O_WRONLY);
    (void)!write(fd, "A\r\nB\r\n", 6);
    // Ends the child without running the exit handlers and destructors it inherited from the test
    // program.
    _exit(0);
  }
  dos::OpenStreamFile("PIPE.BAS", 1);
  ASSERT_EQ(dos::LastError(), 0);
  EXPECT_EQ(dos::ReadLine(1), "A");
  EXPECT_EQ(dos::ReadLine(1), "B");
  // The end is reached once the writer has ended and its two lines are read.
  EXPECT_TRUE(dos::AtEnd(1));
  dos::CloseFile({1});
  int status = 0;
  waitpid(writer, &status, 0);
}
#endif

// /dev/full takes an open but fails every write for lack of space. The names reach it through a
// link found without regard to case, directly, and as a DOS path in capitals.
TEST_F(FileTable, AWriteToAFullDeviceRecords61) {
  if (!HostExists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  std::filesystem::create_symlink("/dev/full", "FULL.TXT");
  for (const char* name : {"full.txt", "/dev/full", "\\DEV\\FULL"}) {
    for (OpenMode mode : {OpenMode::Output, OpenMode::Binary}) {
      dos::OpenFile(name, 1, mode);
      ASSERT_EQ(dos::LastError(), 0) << name;
      dos::WriteFileText(1, "line", true);
      EXPECT_EQ(dos::LastError(), 61) << name;
      EXPECT_EQ(dos::ErrorMessage(dos::LastError()), "Disk is full");
      dos::WriteBytes(1, "x");
      EXPECT_EQ(dos::LastError(), 61) << name;
      dos::CloseFile({1});
      // The failure was reported with the writes themselves, and closing does not repeat it.
      EXPECT_EQ(dos::LastError(), 0) << name;
    }
  }
  EXPECT_TRUE(std::filesystem::is_symlink("FULL.TXT"));
}

// A regular file that cannot grow: the write that sends the collected
// bytes to the disk records 61, and so does CloseFile.
class FileSizeLimit : public TempDirTest {
 protected:
  // The limit holds for the whole process. Passing it raises SIGXFSZ, which would end the test
  // program, so the signal is ignored first and the write fails with an error instead. Only the
  // soft limit is lowered, which lets TearDown raise it again.
  void SetUp() override {
    TempDirTest::SetUp();
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved_), 0);
    previous_ = signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  }
  // Files still open are closed first, while the signal is ignored, because closing may write
  // collected bytes and run into the limit. The limit goes back before the signal handler for the
  // same reason.
  void TearDown() override {
    dos::CloseFile();
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, previous_);
    TempDirTest::TearDown();
  }

 private:
  rlimit saved_{};
  // Holds a valid handler even if SetUp stops before it has saved the real one.
  sighandler_t previous_ = SIG_DFL;
};

// 2000 bytes are few enough to be collected first, so the limit of 1000 is met only when CloseFile
// sends them. A caller that ignores the result of closing would miss the loss.
TEST_F(FileSizeLimit, ASmallFailedWriteIsReportedByCloseFile) {
  dos::OpenFile("BIG.TXT", 1, OpenMode::Output);
  dos::WriteBytes(1, std::string(2000, 'w'));
  dos::CloseFile({1});
  EXPECT_EQ(dos::LastError(), 61);
}

// 100000 bytes are too many to hold back, so the write itself fails. CloseFile reports 61 again,
// which lets a caller check once at the end, and it still frees the number.
TEST_F(FileSizeLimit, ALargeFailedWriteIsReportedAtOnceAndByCloseFile) {
  dos::OpenFile("BIG.TXT", 1, OpenMode::Output);
  dos::WriteBytes(1, std::string(100000, 'w'));
  EXPECT_EQ(dos::LastError(), 61);
  dos::WriteFileText(1, "more", true);
  dos::CloseFile();
  EXPECT_EQ(dos::LastError(), 61);
  EXPECT_EQ(dos::FreeFileNumber(), 1);
}

TEST_F(FileSizeLimit, FileLengthAfterAFailedWriteIsTheFilesSize) {
  dos::OpenFile("BIG.TXT", 1, OpenMode::Binary);
  dos::WriteBytes(1, std::string(2000, 'w'));
  // The collected bytes must be sent before the length is taken. 1000 of the 2000 fit, so the
  // length is 1000 and the failure is recorded by this call.
  EXPECT_EQ(dos::FileLength(1), 1000);
  EXPECT_EQ(dos::LastError(), 61);
  // The position moves by the bytes asked for, not by those that reached the disk: 1 + 2000.
  EXPECT_EQ(dos::FilePosition(1), 2001);
}

// Reading needs the collected bytes in the file first, so the failed write comes to light at
// ReadBytes. It is reported although the 10 bytes wanted lie within the part that did fit.
TEST_F(FileSizeLimit, AFailedWriteIsReportedWhenTheFileIsReadAgain) {
  dos::OpenFile("BIG.TXT", 1, OpenMode::Binary);
  dos::WriteBytes(1, std::string(2000, 'w'));
  dos::SeekTo(1, 1);
  std::string back(10, '.');
  dos::ReadBytes(1, back);
  EXPECT_EQ(dos::LastError(), 61);
  EXPECT_EQ(dos::FileLength(1), 1000);
}

TEST_F(FileTable, CreateNewFileRefusesWhatIsAlreadyThere) {
  EXPECT_TRUE(dos::CreateNewFile("NEW1.TMP"));
  EXPECT_EQ(dos::LastError(), 0);
  EXPECT_TRUE(HostExists("NEW1.TMP"));
  EXPECT_EQ(std::filesystem::file_size("NEW1.TMP"), 0u);

  WriteHostFile("old.tmp", "keep");
  std::filesystem::create_symlink("TARGET.TXT", "LINK.TMP");  // dangling
  std::filesystem::create_directory("DIR.TMP");
  // NEW1.TMP was made by the call above, and a second attempt must fail. Existing names count in
  // any case, and so do folders and a link whose target is missing.
  for (const char* name : {"NEW1.TMP", "OLD.TMP", "old.tmp", "LINK.TMP", "link.tmp", "DIR.TMP"}) {
    EXPECT_FALSE(dos::CreateNewFile(name)) << name;
    EXPECT_EQ(dos::LastError(), 75) << name;
  }
  // Creating through the dangling link would have made its target appear.
  EXPECT_FALSE(HostExists("TARGET.TXT"));
  EXPECT_EQ(ReadHostFile("old.tmp"), "keep");

  // A missing folder is told apart from a name already taken: 76, not 75.
  EXPECT_FALSE(dos::CreateNewFile("NODIR\\X.TMP"));
  EXPECT_EQ(dos::LastError(), 76);
  EXPECT_FALSE(dos::CreateNewFile("NUL"));
  EXPECT_NE(dos::LastError(), 0);
}

TEST_F(FileTable, CreateOutputFileNeverGoesThroughALink) {
  WriteHostFile("VICTIM.TXT", "victim");
  WriteHostFile("Old.Rsp", "old text");
  std::filesystem::create_directory("REAL");
  std::filesystem::create_symlink("VICTIM.TXT", "TO_FILE.RSP");
  std::filesystem::create_symlink("NOWHERE.TXT", "DANGLING.RSP");
  std::filesystem::create_symlink("REAL", "VIA");
  struct Case {
    const char* name;
    bool mustBeNew;
    int error;             // LastError afterwards
    dos::EntryKind entry;  // what stands under the name afterwards
  };
  // The order matters. NEW2.RSP is created by one case and refused by the next, and OLD.RSP is
  // emptied before it is refused as not new. Links are refused as the last part of the name,
  // whether their target exists or not.
  const Case cases[] = {
      {"NEW.RSP", false, 0, dos::EntryKind::File},
      {"OLD.RSP", false, 0, dos::EntryKind::File},  // emptied, under its own spelling
      {"to_file.rsp", false, 75, dos::EntryKind::Link},
      {"DANGLING.RSP", false, 75, dos::EntryKind::Link},
      {"DANGLING.RSP", true, 75, dos::EntryKind::Link},
      {"REAL", false, 75, dos::EntryKind::Directory},
      {"VIA\\IN.RSP", false, 0, dos::EntryKind::File},  // a link on the way is followed
      {"NEW2.RSP", true, 0, dos::EntryKind::File},
      {"NEW2.RSP", true, 75, dos::EntryKind::File},
      {"OLD.RSP", true, 75, dos::EntryKind::File},
      {"NUL", false, 0, dos::EntryKind::Device},
      {"NUL", true, 75, dos::EntryKind::Device},
      {"NODIR\\X.RSP", false, 76, dos::EntryKind::None},
  };
  for (const Case& c : cases) {
    dos::CreateOutputFile(c.name, 3, c.mustBeNew);
    EXPECT_EQ(dos::LastError(), c.error) << c.name;
    // Number 3 has to be free for the next case, so success is followed by a write and a close.
    // After a refusal nothing is open, and a write must give 52.
    if (c.error == 0) {
      dos::WriteFileText(3, "new", true);
      dos::CloseFile({3});
      EXPECT_EQ(dos::LastError(), 0) << c.name;
    } else {
      dos::WriteFileText(3, "x", false);
      EXPECT_EQ(dos::LastError(), 52) << c.name << ": nothing is open under the number";
    }
    EXPECT_EQ(dos::EntryAt(c.name), c.entry) << c.name;
  }
  // The targets behind the two links are untouched: one keeps its text, the other still does not
  // exist.
  EXPECT_EQ(ReadHostFile("VICTIM.TXT"), "victim");
  EXPECT_FALSE(HostExists("NOWHERE.TXT"));
  EXPECT_EQ(ReadHostFile("Old.Rsp"), "new\r\n");
  EXPECT_EQ(ReadHostFile("REAL/IN.RSP"), "new\r\n");
  EXPECT_EQ(ReadHostFile("NEW2.RSP"), "new\r\n");
  EXPECT_EQ(dos::EntryAt("NEVER.RSP"), dos::EntryKind::None);
  EXPECT_EQ(dos::EntryAt("/dev/null"), dos::EntryKind::Device);
  // Files ending in .RSP do exist here, but a pattern names no entry.
  EXPECT_EQ(dos::EntryAt("*.RSP"), dos::EntryKind::None);
}

}  // namespace

namespace {

using FileTableDeathTest = common_test::TempDirTest;

// The statement runs in a child process that ends through std::exit with the file still open. The
// collected text must be written on the way out; the parent then reads the file. GoogleTest runs
// suites whose names end in DeathTest before the others.
TEST_F(FileTableDeathTest, CollectedWritesReachTheFileWhenTheProgramEndsWithoutClosing) {
  EXPECT_EXIT(
      {
        dos::OpenFile("LATE.TXT", 1, dos::OpenMode::Output);
        dos::WriteFileText(1, "kept", true);
        std::exit(3);
      },
      ::testing::ExitedWithCode(3), "");
  EXPECT_EQ(ReadHostFile("LATE.TXT"), "kept\r\n");
}

}  // namespace
