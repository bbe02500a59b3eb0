// The library on a Windows host: real drive letters, the file system's own
// case-insensitivity, the read-only attribute, cmd.exe as the command
// processor and command tails passed as they are.
#include <windows.h>
#undef DeleteFile  // the library's, not the system's

#include <string>

#include "common/files.h"
#include "common/system.h"
#include "fixture.h"

namespace {

using common_test::TempDirTest;

class WindowsHost : public TempDirTest {
 protected:
  // The letter of the drive the test folder is on.
  static char CurrentDrive() {
    char path[MAX_PATH] = {};
    GetCurrentDirectoryA(MAX_PATH, path);
    return static_cast<char>(path[0] & ~0x20);
  }
  // A letter that names no drive of this machine.
  static char MissingDrive() {
    const DWORD drives = GetLogicalDrives();
    for (char letter = 'Q'; letter <= 'Y'; ++letter)
      if ((drives & (1UL << (letter - 'A'))) == 0) return letter;
    return 0;
  }
  static std::string CmdExe() {
    char root[MAX_PATH] = {};
    GetEnvironmentVariableA("SystemRoot", root, MAX_PATH);
    return std::string(root) + "\\system32\\cmd.exe";
  }
};

TEST_F(WindowsHost, DriveLettersAreTheRealDrivesUnlessAVariableMapsOne) {
  const std::string drive(1, CurrentDrive());
  SetEnvironment("DOS_DRIVE_" + drive, std::nullopt);
  WriteHostFile("HERE.TXT", "x");
  // "X:NAME" is relative to the drive's current folder, "X:\" its root.
  EXPECT_TRUE(dos::FileExists(drive + ":HERE.TXT"));
  EXPECT_TRUE(dos::FileExists(drive + ":" + Dir() + "/HERE.TXT"));
  dos::OpenFile(drive + ":MADE.TXT", 1, dos::OpenMode::Output);
  EXPECT_EQ(dos::LastError(), 0);
  dos::WriteFileText(1, "made", true);
  dos::CloseFile({1});
  EXPECT_EQ(ReadHostFile("MADE.TXT"), "made\r\n");

  const char missing = MissingDrive();
  ASSERT_NE(missing, 0);
  const std::string name = std::string(1, missing) + ":\\X.TXT";
  SetEnvironment(std::string("DOS_DRIVE_") + missing, std::nullopt);
  dos::OpenFile(name, 1, dos::OpenMode::Input);
  EXPECT_EQ(dos::LastError(), 68);
  EXPECT_FALSE(dos::FileExists(name));
  // A variable maps a letter to a folder, as on every host.
  std::filesystem::create_directory("mapped");
  WriteHostFile("mapped/X.TXT", "in the folder");
  SetEnvironment(std::string("DOS_DRIVE_") + missing, Dir() + "\\mapped");
  EXPECT_TRUE(dos::FileExists(name));
  dos::OpenFile(name, 1, dos::OpenMode::Input);
  EXPECT_EQ(dos::ReadLine(1), "in the folder");
  dos::CloseFile({1});
}

TEST_F(WindowsHost, NamesMatchThroughTheFileSystemAndKeepTheirSpellingOnDisk) {
  std::filesystem::create_directory("Sub Dir");
  WriteHostFile("Sub Dir/MixedCase.Bas", "10 PRINT\r\n");
  EXPECT_TRUE(dos::FileExists("sub dir\\MIXEDCASE.BAS"));
  EXPECT_TRUE(dos::FileExists("SUB DIR/mixed*.b?s"));
  EXPECT_EQ(dos::ExistingName("SUB DIR\\MIXEDCASE.BAS"), "SUB DIR\\MixedCase.Bas");
  EXPECT_EQ(dos::ExistingName("SUB DIR\\NEW.BAS"), "SUB DIR\\NEW.BAS");
  EXPECT_TRUE(dos::SameFile("sub dir\\mixedcase.bas", "SUB DIR/MIXEDCASE.BAS"));
  // Output to another spelling empties the file that is there.
  dos::OpenFile("SUB DIR\\MIXEDCASE.BAS", 1, dos::OpenMode::Output);
  dos::WriteFileText(1, "20 END", true);
  dos::CloseFile({1});
  EXPECT_EQ(ReadHostFile("Sub Dir/MixedCase.Bas"), "20 END\r\n");
  int entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("Sub Dir")) ++entries;
  EXPECT_EQ(entries, 1);
  // A rename that changes the case only is a rename, never a clash.
  dos::RenameFile("sub dir\\mixedcase.bas", "SUB DIR\\UPPER.BAS");
  EXPECT_EQ(dos::LastError(), 0);
  dos::RenameFile("SUB DIR\\UPPER.BAS", "SUB DIR\\upper.bas");
  EXPECT_EQ(dos::LastError(), 0);
  EXPECT_EQ(dos::ExistingName("SUB DIR\\UPPER.BAS"), "SUB DIR\\upper.bas");
  WriteHostFile("Sub Dir/OTHER.BAS", "");
  dos::RenameFile("SUB DIR\\UPPER.BAS", "sub dir\\other.bas");
  EXPECT_EQ(dos::LastError(), 75);
}

TEST_F(WindowsHost, AReadOnlyFileIsReadButNeverWrittenOrDeleted) {
  WriteHostFile("LOCKED.BAS", "10 PRINT\r\n");
  ASSERT_TRUE(SetFileAttributesA("LOCKED.BAS", FILE_ATTRIBUTE_READONLY));
  dos::OpenFile("LOCKED.BAS", 1, dos::OpenMode::Input);
  EXPECT_EQ(dos::LastError(), 0);
  EXPECT_EQ(dos::ReadLine(1), "10 PRINT");
  dos::CloseFile({1});
  for (const dos::OpenMode mode : {dos::OpenMode::Output, dos::OpenMode::Binary}) {
    dos::OpenFile("locked.bas", 1, mode);
    EXPECT_EQ(dos::LastError(), 75);
    dos::CloseFile({1});
  }
  EXPECT_FALSE(dos::CreateNewFile("LOCKED.BAS"));
  dos::DeleteFile("LOCKED.BAS");
  EXPECT_EQ(dos::LastError(), 75);
  EXPECT_EQ(ReadHostFile("LOCKED.BAS"), "10 PRINT\r\n");
  SetFileAttributesA("LOCKED.BAS", FILE_ATTRIBUTE_NORMAL);
}

TEST_F(WindowsHost, ErrorsOfTheSystemAreTheDosNumbers) {
  std::filesystem::create_directory("DIR");
  struct Case {
    const char* name;
    dos::OpenMode mode;
    int error;
  };
  const Case cases[] = {
      {"MISSING.TXT", dos::OpenMode::Input, 53},
      {"NODIR\\X.TXT", dos::OpenMode::Input, 76},
      {"NODIR\\X.TXT", dos::OpenMode::Output, 76},
      {"DIR", dos::OpenMode::Output, 75},
      {"DIR", dos::OpenMode::Input, 75},
      {"NUL", dos::OpenMode::Output, 0},
      {"sub\\nul.txt", dos::OpenMode::Input, 0},
  };
  for (const Case& c : cases) {
    dos::OpenFile(c.name, 1, c.mode);
    EXPECT_EQ(dos::LastError(), c.error) << c.name;
    dos::CloseFile({1});
  }
  dos::DeleteFile("NUL");
  EXPECT_EQ(dos::LastError(), 75);
  dos::DeleteFile("MISSING.TXT");
  EXPECT_EQ(dos::LastError(), 53);
}

TEST_F(WindowsHost, TheCommandProcessorIsCmdAndGetsTheTailAsItIs) {
  SetEnvironment("COMSPEC", std::nullopt);
  EXPECT_EQ(dos::RunCommandProcessor("/C exit 3"), 3);
  struct Case {
    const char* tail;
    const char* written;
  };
  // cmd.exe's ECHO shows its text exactly, blanks and quotes included.
  const Case cases[] = {
      {"/C echo one  two> OUT.TXT", "one  two\r\n"},
      {"/c echo \"a  b\"  c> OUT.TXT", "\"a  b\"  c\r\n"},
      {"/C echo C:\\DIR\\FILE.OBJ,,;> OUT.TXT", "C:\\DIR\\FILE.OBJ,,;\r\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(dos::RunCommandProcessor(c.tail), 0) << c.tail;
    EXPECT_EQ(ReadHostFile("OUT.TXT"), c.written) << c.tail;
  }
  SetEnvironment("COMSPEC", CmdExe());
  EXPECT_EQ(dos::RunCommandProcessor("/C exit 7"), 7);
  SetEnvironment("COMSPEC", "NOSUCH.COM");
  EXPECT_EQ(dos::RunCommandProcessor("/C exit 3"), 2);
}

TEST_F(WindowsHost, ProgramsAreStartedWithTheTailAsItIsAndGiveResultWords) {
  // A program's tail reaches it as written: cmd.exe shows it.
  EXPECT_EQ(dos::RunProgram(CmdExe(), "/C echo x  \"y z\"> OUT.TXT"), 0);
  EXPECT_EQ(ReadHostFile("OUT.TXT"), "x  \"y z\"\r\n");
  std::filesystem::create_directory("DIR.EXE");
  WriteHostFile("GARBAGE.EXE", "MZ not a program\r\n");
  struct Case {
    std::string program;
    std::string tail;
    uint16_t result;
  };
  const Case cases[] = {
      {CmdExe(), "/C exit 7", 7},
      {CmdExe(), "/C exit 300", 300 & 0xFF},
      {"MISSING.EXE", "", 2},
      {"NODIR\\X.EXE", "", 2},
      {"DIR.EXE", "", 5},
      {"GARBAGE.EXE", "", 11},
      {"NUL", "", 2},
  };
  for (const Case& c : cases) EXPECT_EQ(dos::RunProgram(c.program, c.tail), c.result) << c.program << c.tail;
  EXPECT_EQ(dos::PathListSeparator(), ";");
}

TEST_F(WindowsHost, FileDatesAreLastWriteTimesAsDosKeepsThem) {
  WriteHostFile("OLD.TXT", "");
  WriteHostFile("ODD.TXT", "");
  // Local times given to the system, which makes them its own UTC.
  auto setLocal = [](const char* name, WORD year, WORD second) {
    SYSTEMTIME local{year, 6, 0, 15, 12, 30, second, 0}, universal{};
    FILETIME time{};
    TzSpecificLocalTimeToSystemTime(nullptr, &local, &universal);
    SystemTimeToFileTime(&universal, &time);
    const HANDLE file = CreateFileA(name, FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    SetFileTime(file, nullptr, nullptr, &time);
    CloseHandle(file);
  };
  setLocal("OLD.TXT", 1975, 0);
  setLocal("ODD.TXT", 1999, 13);
  dos::DosStamp stamp;
  ASSERT_TRUE(dos::FindFileStamp("old.txt", stamp));
  EXPECT_EQ(stamp.date, (0 << 9) | (1 << 5) | 1);
  EXPECT_EQ(stamp.time, 0);
  ASSERT_TRUE(dos::FindFileStamp("ODD.*", stamp));
  EXPECT_EQ(stamp.date, ((1999 - 1980) << 9) | (6 << 5) | 15);
  EXPECT_EQ(stamp.time, (12 << 11) | (30 << 5) | (13 / 2));
}

}  // namespace
