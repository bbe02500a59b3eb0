// The library on a Windows host: real drive letters, the file system's own
// case-insensitivity, the read-only attribute, cmd.exe as the command
// processor and command tails passed as they are.
#include <windows.h>
#undef DeleteFile  // the library's, not the system's

#include <string>
#include <vector>

#include "common/console.h"
#include "common/files.h"
#include "common/host.h"
#include "common/screen.h"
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

// A program run beside this one (DOSBox): its exit code, its output in the
// log, its environment as given, its stop through the job it runs in.
TEST_F(WindowsHost, ABackgroundProgramEndsByItsCodeAndIsStoppedWithWhatItStarted) {
  namespace host = dos::host;
  char root[MAX_PATH] = {};
  GetEnvironmentVariableA("SystemRoot", root, MAX_PATH);
  const std::vector<std::string> environment = {"WORD=given", std::string("SystemRoot=") + root};
  for (int code : {3, 0}) {
    host::Background child;
    std::string failure;
    ASSERT_TRUE(host::StartBackground(CmdExe(), {"/c", "echo %WORD%& exit " + std::to_string(code)}, environment,
                                      Dir() + "\\LOG", child, failure))
        << failure;
    EXPECT_TRUE(host::Ended(child, true));
    EXPECT_TRUE(child.byCode);
    EXPECT_EQ(child.code, code);
    EXPECT_EQ(ReadHostFile("LOG"), "given\r\n") << "the log is written afresh for each run";
  }

  // cmd.exe waiting for ping.exe, which it started: the stop ends both, so
  // neither ends by its own exit code (0).
  host::Background child;
  std::string failure;
  ASSERT_TRUE(host::StartBackground(CmdExe(), {"/c", "ping -n 60 127.0.0.1 >NUL"}, environment, Dir() + "\\LOG",
                                    child, failure))
      << failure;
  EXPECT_FALSE(host::Ended(child, false));
  EXPECT_NE(child.group, -1) << "it runs in a job";
  host::Stop(child, 0);
  EXPECT_TRUE(child.ended);
  EXPECT_EQ(child.code, 1) << "ended through its job";
  EXPECT_EQ(child.id, -1);

  host::Background missing;
  EXPECT_FALSE(host::StartBackground(Dir() + "\\missing.exe", {}, {}, Dir() + "\\LOG", missing, failure));
  EXPECT_EQ(failure, "file not found");
  EXPECT_EQ(missing.id, -1);
}

// The private folder of a run is new each time and removed whole.
TEST_F(WindowsHost, APrivateFolderIsNewEachTimeAndRemovedWhole) {
  namespace host = dos::host;
  std::string failure;
  const std::string folder = host::MakePrivateFolder(Dir(), failure);
  ASSERT_NE(folder, "") << failure;
  EXPECT_NE(host::MakePrivateFolder(Dir(), failure), folder);
  ASSERT_EQ(host::MakeFolder(folder + "\\drive"), 0);
  WriteHostFile(folder + "\\drive\\OUT", "x");
  host::RemoveTree(folder);
  EXPECT_EQ(host::KindOf(folder), host::PathKind::Missing);
}

// A folder that a run killed outright left ("dosrun.PID.N" of a process
// that is gone) is removed when the next run makes one; those of running
// processes, this one's own and other names stay.
TEST_F(WindowsHost, FoldersOfRunsThatAreGoneAreRemovedByTheNext) {
  namespace host = dos::host;
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION ended{};
  std::string line = "cmd.exe /c exit 0";
  ASSERT_TRUE(CreateProcessA(CmdExe().c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                             &ended));
  WaitForSingleObject(ended.hProcess, INFINITE);
  CloseHandle(ended.hThread);
  CloseHandle(ended.hProcess);
  PROCESS_INFORMATION running{};
  line = "cmd.exe /c ping -n 60 127.0.0.1 >NUL";
  ASSERT_TRUE(CreateProcessA(CmdExe().c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                             &running));
  const auto name = [](DWORD id) { return "dosrun." + std::to_string(id) + ".12340"; };
  const std::string gone = Dir() + "\\" + name(ended.dwProcessId);
  const std::vector<std::string> kept = {Dir() + "\\" + name(running.dwProcessId),
                                         Dir() + "\\" + name(GetCurrentProcessId()), Dir() + "\\dosrun.x.1",
                                         Dir() + "\\other." + std::to_string(ended.dwProcessId) + ".1"};
  for (const std::string& folder : kept) ASSERT_EQ(host::MakeFolder(folder), 0) << folder;
  ASSERT_EQ(host::MakeFolder(gone), 0);
  ASSERT_EQ(host::MakeFolder(gone + "\\drive"), 0);
  WriteHostFile(gone + "\\drive\\OUT", "x");

  std::string failure;
  const std::string made = host::MakePrivateFolder(Dir(), failure);
  ASSERT_NE(made, "") << failure;
  EXPECT_EQ(host::KindOf(gone), host::PathKind::Missing);
  for (const std::string& folder : kept) EXPECT_EQ(host::KindOf(folder), host::PathKind::Directory) << folder;
  TerminateProcess(running.hProcess, 1);
  WaitForSingleObject(running.hProcess, INFINITE);
  CloseHandle(running.hThread);
  CloseHandle(running.hProcess);
}

// A program that ends by Ctrl-C (RaiseInterrupt) removes the folder of the
// child tied to it, which holds a file open there (Windows removes that
// only once the child has ended; Wine does at once, so the order is not
// seen here).
TEST_F(WindowsHost, AnInterruptEndsATiedChildAndRemovesItsFolder) {
  namespace host = dos::host;
  // The death test's child runs this test again from its start: it finds
  // the folder made here through the variable it inherits.
  char named[MAX_PATH] = {};
  if (GetEnvironmentVariableA("QB_TIED_FOLDER", named, MAX_PATH) == 0) {
    std::string failure;
    const std::string made = host::MakePrivateFolder(Dir(), failure);
    ASSERT_NE(made, "") << failure;
    SetEnvironmentVariableA("QB_TIED_FOLDER", made.c_str());
    lstrcpynA(named, made.c_str(), MAX_PATH);
  }
  const std::string folder = named;
  char root[MAX_PATH] = {};
  GetEnvironmentVariableA("SystemRoot", root, MAX_PATH);
  const std::vector<std::string> environment = {std::string("SystemRoot=") + root};
  EXPECT_EXIT(
      {
        host::Background child;
        std::string why;
        if (!host::StartBackground(CmdExe(), {"/c", "ping -n 60 127.0.0.1 >" + folder + "\\OUT"}, environment,
                                   folder + "\\LOG", child, why))
          std::exit(3);
        for (int waited = 0; waited < 10000 && host::KindOf(folder + "\\OUT") != host::PathKind::File; waited += 10)
          host::Pause(10);
        host::TieToProgram(child, folder);
        host::RaiseInterrupt();
      },
      [](int code) { return static_cast<unsigned>(code) == 0xC000013AU; }, "");
  SetEnvironmentVariableA("QB_TIED_FOLDER", nullptr);
  EXPECT_EQ(host::KindOf(folder), host::PathKind::Missing);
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

namespace {

// The console the test runs in (or a new one), on standard input and
// standard error for the duration of a test. Without a console that keeps
// its cells (Wine without a terminal) the tests skip; the build runs them
// once more on a terminal of their own (extra.cmake).
class WindowsConsole : public ::testing::Test {
 protected:
  void SetUp() override {
    savedInput_ = GetStdHandle(STD_INPUT_HANDLE);
    savedError_ = GetStdHandle(STD_ERROR_HANDLE);
    // The console the test runs in, else a new one.
    DWORD mode = 0;
    if (!GetConsoleMode(savedError_, &mode)) allocated_ = AllocConsole() != 0;
    input_ = CreateFileA("CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                         OPEN_EXISTING, 0, nullptr);
    screen_ = CreateFileA("CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                          OPEN_EXISTING, 0, nullptr);
    if (input_ == INVALID_HANDLE_VALUE || screen_ == INVALID_HANDLE_VALUE) GTEST_SKIP() << "no console handles";
    // A console that keeps no cells (Wine without a terminal) shows nothing.
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (!GetConsoleScreenBufferInfo(screen_, &info) ||
        !SetConsoleCursorPosition(screen_, COORD{static_cast<SHORT>(info.srWindow.Left + 2), info.srWindow.Top}) ||
        Cursor().X != 3)
      GTEST_SKIP() << "the console keeps no screen";
    SetConsoleCursorPosition(screen_, COORD{info.srWindow.Left, info.srWindow.Top});
    SetStdHandle(STD_INPUT_HANDLE, input_);
    SetStdHandle(STD_ERROR_HANDLE, screen_);
    FlushConsoleInputBuffer(input_);
  }
  void TearDown() override {
    SetStdHandle(STD_INPUT_HANDLE, savedInput_);
    SetStdHandle(STD_ERROR_HANDLE, savedError_);
    if (input_ != INVALID_HANDLE_VALUE) CloseHandle(input_);
    if (screen_ != INVALID_HANDLE_VALUE) CloseHandle(screen_);
    if (allocated_) FreeConsole();
  }
  void Press(WORD virtualKey, WORD scan, char character, bool down = true) {
    INPUT_RECORD record{};
    record.EventType = KEY_EVENT;
    record.Event.KeyEvent.bKeyDown = down;
    record.Event.KeyEvent.wRepeatCount = 1;
    record.Event.KeyEvent.wVirtualKeyCode = virtualKey;
    record.Event.KeyEvent.wVirtualScanCode = scan;
    record.Event.KeyEvent.uChar.AsciiChar = character;
    DWORD written = 0;
    WriteConsoleInputA(input_, &record, 1, &written);
  }
  std::string Cells(int row, int column, int count) {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    GetConsoleScreenBufferInfo(screen_, &info);
    std::string text(static_cast<size_t>(count), '\0');
    DWORD read = 0;
    ReadConsoleOutputCharacterA(screen_, text.data(), static_cast<DWORD>(count),
                                COORD{static_cast<SHORT>(info.srWindow.Left + column - 1),
                                      static_cast<SHORT>(info.srWindow.Top + row - 1)},
                                &read);
    text.resize(read);
    return text;
  }
  WORD Attribute(int row, int column) {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    GetConsoleScreenBufferInfo(screen_, &info);
    WORD attribute = 0;
    DWORD read = 0;
    ReadConsoleOutputAttribute(screen_, &attribute, 1,
                               COORD{static_cast<SHORT>(info.srWindow.Left + column - 1),
                                     static_cast<SHORT>(info.srWindow.Top + row - 1)},
                               &read);
    return attribute;
  }
  COORD Cursor() {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    GetConsoleScreenBufferInfo(screen_, &info);
    return COORD{static_cast<SHORT>(info.dwCursorPosition.X - info.srWindow.Left + 1),
                 static_cast<SHORT>(info.dwCursorPosition.Y - info.srWindow.Top + 1)};
  }

  HANDLE input_ = INVALID_HANDLE_VALUE;
  HANDLE screen_ = INVALID_HANDLE_VALUE;

 private:
  HANDLE savedInput_ = nullptr;
  HANDLE savedError_ = nullptr;
  bool allocated_ = false;
};

TEST_F(WindowsConsole, KeysArriveWithoutEchoAndFunctionKeysAsNulAndScanCode) {
  struct Key {
    WORD virtualKey;
    WORD scan;
    char character;
    const char* delivered;  // nullptr: nothing, as for a shift key alone
    size_t length;
  };
  const Key keys[] = {
      {'Y', 0x15, 'y', "y", 1},          {VK_UP, 0x48, 0, "\0\x48", 2},    {VK_F1, 0x3B, 0, "\0\x3B", 2},
      {VK_SHIFT, 0x2A, 0, nullptr, 0},   {VK_DELETE, 0x53, 0, "\0\x53", 2}, {VK_RETURN, 0x1C, '\r', "\r", 1},
  };
  for (const Key& key : keys) {
    Press(key.virtualKey, key.scan, key.character);
    Press(key.virtualKey, key.scan, key.character, false);  // the release is no key
  }
  for (const Key& key : keys) {
    if (key.delivered == nullptr) continue;
    EXPECT_EQ(dos::PollKey(), std::string(key.delivered, key.length)) << key.virtualKey;
  }
  // Wine's console may add events of its own after these: they are not read.
  const COORD cursor = Cursor();
  EXPECT_EQ(cursor.X, 1);  // nothing was echoed
}

TEST_F(WindowsConsole, TheScreenIsWrittenCellByCellWithoutMovingTheCursor) {
  dos::MoveCursor(3, 4, 1);
  COORD cursor = Cursor();
  EXPECT_EQ(cursor.Y, 3);
  EXPECT_EQ(cursor.X, 4);
  EXPECT_EQ(dos::CursorRow(), 3);
  EXPECT_EQ(dos::CursorColumn(), 4);
  dos::WriteScreenAt("Processing:  PROG.BAS", 10, 5, 0x1E);
  EXPECT_EQ(Cells(10, 5, 21), "Processing:  PROG.BAS");
  EXPECT_EQ(Attribute(10, 5), 0x1E);
  EXPECT_EQ(Attribute(10, 25), 0x1E);
  // Colour -1 keeps the colours the cells have.
  dos::WriteScreenAt("x", 10, 5, -1);
  EXPECT_EQ(Cells(10, 5, 2), "xr");
  EXPECT_EQ(Attribute(10, 5), 0x1E);
  cursor = Cursor();
  EXPECT_EQ(cursor.Y, 3);
  EXPECT_EQ(cursor.X, 4);
  dos::MoveCursor(std::nullopt, 9);
  EXPECT_EQ(dos::CursorRow(), 3);
  EXPECT_EQ(dos::CursorColumn(), 9);
  CONSOLE_CURSOR_INFO shown{};
  dos::MoveCursor(std::nullopt, std::nullopt, 0);
  GetConsoleCursorInfo(screen_, &shown);
  EXPECT_FALSE(shown.bVisible);
  dos::MoveCursor(std::nullopt, std::nullopt, 1);
  GetConsoleCursorInfo(screen_, &shown);
  EXPECT_TRUE(shown.bVisible);
}

}  // namespace
