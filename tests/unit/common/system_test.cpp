// The command tail, the environment, running programs and the command
// processor, the timer tick and the memory figures.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <ctime>
#include <string>
#include <vector>

#include "common/console.h"
#include "dosbox/dosbox.h"
#include "common/files.h"
#include "common/system.h"
#include "fixture.h"

namespace {

using common_test::TempDirTest;

// Joins each row's arguments with one blank between them, then drops blanks and tabs at the front
// only. For {"", "", "/S", "", ""} the joined text is two blanks, /S and two blanks, so the tail
// is "/S" with two blanks after it.
TEST(CommandTail, ArgumentsJoinedByBlanksWithLeadingBlanksSkipped) {
  struct Case {
    std::vector<std::string> arguments;
    std::string tail;
  };
  const Case cases[] = {
      {{}, ""},
      {{"PROG;"}, "PROG;"},
      {{"   /S  "}, "/S  "},
      {{"", "", "/S", "", ""}, "/S  "},
      {{"\t \tA  B", "c"}, "A  B c"},
      {{"src\\Prog,,OUT\\;"}, "src\\Prog,,OUT\\;"},
      {{"   "}, ""},
  };
  for (const Case& c : cases) {
    // The strings here own the text that argv points into. All of them are in place before the
    // first pointer is taken, because a vector that grows later could move its strings and leave
    // the pointers dangling.
    std::vector<std::string> copies = {"program"};
    copies.insert(copies.end(), c.arguments.begin(), c.arguments.end());
    std::vector<char*> argv;
    for (std::string& argument : copies) argv.push_back(argument.data());
    // As for main, the list ends with a null pointer that the count passed to StartProgram does
    // not include.
    argv.push_back(nullptr);
    dos::StartProgram(static_cast<int>(copies.size()), argv.data());
    EXPECT_EQ(dos::CommandTail(), c.tail) << "'" << c.tail << "'";
  }
  // A long tail is not cut to DOS's 127 characters.
  std::string longArgument(300, 'L');
  char* argv[] = {const_cast<char*>("program"), longArgument.data(), nullptr};
  dos::StartProgram(2, argv);
  EXPECT_EQ(dos::CommandTail(), longArgument);
}

class Environment : public TempDirTest {};

// A variable set to nothing and one that is missing both read as "" from EnvironmentValue, so
// EnvironmentHas is the call that tells them apart. The block is compared with environ entry by
// entry, so its order counts as well.
TEST_F(Environment, BlockAndValues) {
  SetEnvironment("QB_UNIT_VALUE", "a=b c");
  SetEnvironment("QB_UNIT_EMPTY", "");
  SetEnvironment("QB_UNIT_MISSING", std::nullopt);
  const std::vector<std::string> block = dos::EnvironmentBlock();
  std::vector<std::string> expected;
  for (char** entry = environ; *entry != nullptr; ++entry) expected.emplace_back(*entry);
  EXPECT_EQ(block, expected);
  EXPECT_NE(std::find(block.begin(), block.end(), "QB_UNIT_VALUE=a=b c"), block.end());
  EXPECT_EQ(dos::EnvironmentValue("QB_UNIT_VALUE"), "a=b c");
  EXPECT_TRUE(dos::EnvironmentHas("QB_UNIT_EMPTY"));
  EXPECT_EQ(dos::EnvironmentValue("QB_UNIT_EMPTY"), "");
  EXPECT_FALSE(dos::EnvironmentHas("QB_UNIT_MISSING"));
  EXPECT_EQ(dos::EnvironmentValue("QB_UNIT_MISSING"), "");
  // Variable names keep their case, unlike the file names looked up elsewhere in these tests.
  EXPECT_FALSE(dos::EnvironmentHas("qb_unit_value"));
}

// Both variables are removed first, so that the fixed figures do not depend on the environment the
// tests are started in. Later they override those figures.
TEST_F(Environment, MemoryFigures) {
  SetEnvironment("DOS_FREE_MEMORY", std::nullopt);
  SetEnvironment("DOS_STRING_SPACE", std::nullopt);
  EXPECT_GE(dos::LargestFreeMemory(), 64 * 1024 * 1024);
  // 8191 * 16 is 131056, one step of 16 below the fixed figure of 131072 that is checked exactly
  // further down.
  EXPECT_GE(dos::FreeStringSpace(), 8191 * 16);
  struct Case {
    const char* value;
    int32_t figure;
  };
  // "0" is a valid number and must not be taken for a missing value. 99999999999 does not fit into
  // 32 bits, so it is held at INT32_MAX instead of wrapping round.
  const Case cases[] = {{"1000", 1000}, {"0", 0}, {"99999999999", INT32_MAX}};
  for (const Case& c : cases) {
    SetEnvironment("DOS_FREE_MEMORY", c.value);
    SetEnvironment("DOS_STRING_SPACE", c.value);
    EXPECT_EQ(dos::LargestFreeMemory(), c.figure) << c.value;
    EXPECT_EQ(dos::FreeStringSpace(), c.figure) << c.value;
  }
  // A value that is no number keeps the fixed figure.
  for (const char* value : {"", "abc", "-5"}) {
    // The loop before left both variables at 99999999999, so this also shows that a bad value
    // brings back the fixed figure and not the last good one. A minus sign makes the value no
    // number.
    SetEnvironment("DOS_FREE_MEMORY", value);
    SetEnvironment("DOS_STRING_SPACE", value);
    EXPECT_EQ(dos::LargestFreeMemory(), 64 * 1024 * 1024) << value;
    EXPECT_EQ(dos::FreeStringSpace(), 131072) << value;
  }
}

// The expected tick is the low byte of the number of ticks since local midnight, at 1193180 /
// 65536 or about 18.2 ticks a second. At 01:00:00 that is 3600 * 18.2065 = 65543 ticks, and 65543
// & 0xFF is 7.
TEST(TimerTick, FollowsTheClockInTicksOf55Milliseconds) {
  auto expected = [] {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::tm local{};
    localtime_r(&now.tv_sec, &local);
    // The nanoseconds are needed because a tick is much shorter than a second; whole seconds would
    // be up to 18 ticks behind.
    const double seconds = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + now.tv_nsec / 1e9;
    return static_cast<int>(static_cast<long long>(std::floor(seconds * 1193180.0 / 65536.0)) & 0xFF);
  };
  const int before = expected();
  const int tick = dos::TimerTick();
  // The clock moves between the calls, so the tick is only required to lie between two readings
  // taken around it. Distances are counted from the first reading to survive the wrap: with before
  // 254, tick 1 and after 2 they are 3 and 4, which passes, while a tick of 253 would give 255 and
  // fail.
  const int after = expected();
  // The tick lies between the two readings, modulo 256.
  EXPECT_LE((tick - before + 256) % 256, (after - before + 256) % 256);
}

class Programs : public TempDirTest {
 protected:
  // The mode is set by chmod after the write, so the umask takes no bits away from it. Passing
  // 0644 gives a script that exists but may not be executed.
  void WriteScript(const std::string& name, const std::string& body, mode_t mode = 0755) {
    WriteHostFile(name, "#!/bin/sh\n" + body + "\n");
    chmod(name.c_str(), mode);
  }
  // A program that writes each of its arguments in brackets to ARGS.OUT.
  void WriteArgumentLogger() { WriteScript("args.sh", "for a in \"$@\"; do printf '[%s]' \"$a\"; done > ARGS.OUT"); }
};

// The logger's redirection empties ARGS.OUT even when there are no arguments and the loop never
// runs, so the row with an empty tail cannot pass or fail on text left by another run.
TEST_F(Programs, TheTailIsSplitAtBlanksOutsideQuotes) {
  WriteArgumentLogger();
  struct Case {
    const char* tail;
    const char* arguments;
  };
  // Quotes group text and vanish, also inside a word: x"y z"w is one argument, xy zw. A pair with
  // nothing in it is an empty argument, and an open quote runs to the end of the tail. A backslash
  // is ordinary text, so in a\"b c the quote still opens and the result is a\b c. No shell takes
  // part, hence $HOME and *.bas arrive unexpanded.
  const Case cases[] = {
      {"", ""},
      {"a b", "[a][b]"},
      {"  a\t\tb  ", "[a][b]"},
      {"\"b c\" d", "[b c][d]"},
      {"x\"y z\"w", "[xy zw]"},
      {"\"\"", "[]"},
      {"a \"\" b", "[a][][b]"},
      {"C:\\DIR\\FILE.OBJ,,;", "[C:\\DIR\\FILE.OBJ,,;]"},
      {"a\\\"b c", "[a\\b c]"},
      {"\"open quote", "[open quote]"},
      {"$HOME *.bas `x`", "[$HOME][*.bas][`x`]"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(dos::RunProgram("ARGS.SH", c.tail), 0) << c.tail;
    EXPECT_EQ(ReadHostFile("ARGS.OUT"), c.arguments) << c.tail;
  }
}

// The low byte of the result holds the exit code or the signal, the high byte how the program
// ended: 0 for a normal exit, 1 for SIGINT and SIGQUIT, 2 for SIGTERM. A program that could not be
// started gives a bare error number, which looks the same as an exit code.
TEST_F(Programs, ResultWords) {
  WriteScript("exit7.sh", "exit 7");
  WriteScript("exit300.sh", "exit 300");
  WriteScript("term.sh", "kill -TERM $$");
  WriteScript("int.sh", "kill -INT $$");
  WriteScript("quit.sh", "kill -QUIT $$");
  WriteScript("plain.sh", "exit 0", 0644);
  // No "MZ": a DOS program would run in DOSBox.
  WriteHostFile("garbage.exe", "not a host program\n");
  // With the execute bit set, the failure comes from the contents and gives 11; without it the
  // result would be 5, as for PLAIN.SH.
  chmod("garbage.exe", 0755);
  std::filesystem::create_directory("DIR.EXE");
  struct Case {
    const char* program;
    uint16_t result;
  };
  // An exit code of 300 is cut to its low byte, 300 - 256 = 44. A missing file, folder or drive
  // and the device name NUL all give 2, whereas a folder or a file without execute permission
  // gives 5.
  const Case cases[] = {
      {"EXIT7.SH", 7},        {"exit300.sh", 300 & 0xFF}, {"TERM.SH", 0x200 | SIGTERM}, {"int.sh", 0x100 | SIGINT},
      {"quit.sh", 0x100 | SIGQUIT},     {"MISSING.EXE", 2},         {"NODIR\\X.EXE", 2}, {"PLAIN.SH", 5},
      {"DIR.EXE", 5},         {"GARBAGE.EXE", 11},        {"NUL", 2},          {"Q:\\X.EXE", 2},
  };
  SetEnvironment("DOS_DRIVE_Q", std::nullopt);
  for (const Case& c : cases) EXPECT_EQ(dos::RunProgram(c.program, ""), c.result) << c.program;
}

// File 1 is still open when the script runs, so its written text must have reached the host before
// the child starts, or cat would copy too little.
TEST_F(Programs, TheChildSeesWhatWasWrittenBefore) {
  WriteScript("copy.sh", "cat LOG.TXT > COPY.TXT");
  dos::OpenFile("LOG.TXT", 1, dos::OpenMode::Output);
  dos::WriteFileText(1, "before", true);
  EXPECT_EQ(dos::RunProgram("copy.sh", ""), 0);
  EXPECT_EQ(ReadHostFile("COPY.TXT"), "before\r\n");
  // The listing cache must not hide what the child made.
  dos::UseDirectoryCache(true);
  // This look has to come first: it makes the cache hold a listing without MADE.TXT, which the
  // last check then proves to be dropped.
  EXPECT_FALSE(dos::FileExists("MADE.TXT"));
  WriteScript("make.sh", "echo > made.txt");
  EXPECT_EQ(dos::RunProgram("make.sh", ""), 0);
  EXPECT_TRUE(dos::FileExists("MADE.TXT"));
}

TEST_F(Programs, AfterAProgramKeptListingsHoldOnlyWhileTheirFolderIsUnchanged) {
  // An old folder whose listing was read is not read again after a program
  // ran, but the dates of its files are looked at anew.
  std::filesystem::create_directory("OLD");
  WriteScript("OLD/A.TXT", "");
  // Changing the date of a file leaves the time of its folder alone, while creating one renews it.
  // So OLD looks unchanged after the run and NEW does not.
  WriteScript("touch.sh", "touch -d '2001-02-03 04:05:06' OLD/A.TXT; : > NEW/MADE.TXT");
  std::filesystem::create_directory("NEW");
  const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 400);
  std::filesystem::last_write_time("OLD/A.TXT", old);
  // The folder is dated after its file was created, since creating an entry would set the folder's
  // time to now again.
  std::filesystem::last_write_time("OLD", old);
  dos::UseDirectoryCache(true);
  dos::DosStamp before, after;
  // This call and the next fill the cache for both folders before the program runs.
  ASSERT_TRUE(dos::FindFileStamp("OLD\\a.txt", before));
  EXPECT_FALSE(dos::FileExists("NEW\\MADE.TXT"));
  EXPECT_EQ(dos::RunProgram("touch.sh", ""), 0);
  ASSERT_TRUE(dos::FindFileStamp("OLD\\a.txt", after));
  EXPECT_NE(before.date, after.date);
  // A DOS date packs the years since 1980 above bit 9, the month from bit 5 and the day below: (21
  // << 9) + (2 << 5) + 3 = 10819.
  EXPECT_EQ(after.date, ((2001 - 1980) << 9) | (2 << 5) | 3);
  // The changed folder is read again.
  EXPECT_TRUE(dos::FileExists("NEW\\MADE.TXT"));
}

TEST_F(Programs, KeptNamesFollowWhatProgramsDoInOldFolders) {
  // Old folders keep their listings across programs, and so the names
  // resolved in them; a folder moved in under a kept name has the time of
  // the one it replaces.
  for (const char* folder : {"A/SUB", "B/SUB"}) std::filesystem::create_directories(folder);
  WriteHostFile("A/SUB/ONE.TXT", "");
  WriteHostFile("B/SUB/TWO.TXT", "");
  WriteScript("swap.sh", "mv A OLD && mv B A");
  WriteScript("change.sh", ": > A/SUB/NEW.TXT && rm A/SUB/TWO.TXT");
  const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 400);
  // All four folders get the same time. After the swap the new A and A/SUB therefore show exactly
  // the times of the ones they replace, and comparing times alone would find no change.
  for (const char* folder : {"A/SUB", "B/SUB", "A", "B"}) std::filesystem::last_write_time(folder, old);
  dos::UseDirectoryCache(true);
  struct Step {
    const char* program;
    bool one, two, made;
  };
  // The steps build on each other: A starts with ONE.TXT, the swap puts the former B with TWO.TXT
  // in its place, and the last script replaces TWO.TXT by NEW.TXT in that folder. Running them in
  // another order would make the expectations wrong.
  const Step steps[] = {{nullptr, true, false, false}, {"swap.sh", false, true, false}, {"change.sh", false, false, true}};
  for (const Step& step : steps) {
    if (step.program != nullptr) {
      ASSERT_EQ(dos::RunProgram(step.program, ""), 0);
    }
    const std::string after = step.program != nullptr ? step.program : "the start";
    for (int look = 0; look < 2; ++look) {  // the second look is from what is kept
      EXPECT_EQ(dos::FileExists("A\\SUB\\ONE.TXT"), step.one) << after;
      EXPECT_EQ(dos::FileExists("a\\sub\\two.txt"), step.two) << after;
      EXPECT_EQ(dos::FileExists("A\\Sub\\New.Txt"), step.made) << after;
    }
  }
  // The folder moved away must be found under its new name with its old contents.
  EXPECT_TRUE(dos::FileExists("OLD\\SUB\\ONE.TXT"));
}

// The text without a line end must leave the program before the child writes, or the child's line
// would come first in the file. The block ends the life of the redirection before the file is read
// back. Console lines end in LF here, not in the CR LF of numbered files.
TEST_F(Programs, TheChildWritesToOurStandardOutputInOrder) {
  WriteScript("hello.sh", "echo hello from the child");
  {
    common_test::Redirect out(1, "stdout.txt", O_WRONLY | O_CREAT | O_TRUNC);
    dos::WriteText("before: ");
    EXPECT_EQ(dos::RunProgram("hello.sh", ""), 0);
    dos::WriteLine("after");
  }
  EXPECT_EQ(ReadHostFile("stdout.txt"), "before: hello from the child\nafter\n");
}

TEST_F(Programs, AFileStillOpenIsReadAfreshAfterAChildChangedIt) {
  WriteHostFile("MAKEFILE", "first\r\nold\r\n");
  // The shell's redirection truncates and refills the same file rather than making a new one, so
  // the handle already open still leads to it.
  WriteScript("regen.sh", "printf 'first\\r\\nnew\\r\\n' > MAKEFILE");
  dos::OpenFile("MAKEFILE", 1, dos::OpenMode::Input);
  EXPECT_EQ(dos::ReadLine(1), "first");
  EXPECT_EQ(dos::RunProgram("regen.sh", ""), 0);
  // The first read may already have fetched "old" along with "first", so bytes read ahead must be
  // dropped while the position is kept. The first line stays the same length, 7 bytes with its CR
  // LF, and the position still falls on the start of the second.
  EXPECT_EQ(dos::ReadLine(1), "new");
  EXPECT_EQ(dos::LastError(), 0);
}

// Without COMSPEC the tail goes to /bin/sh, with /C in either case turned into -c. The results
// follow the same scheme as those of RunProgram.
TEST_F(Programs, TheCommandProcessor) {
  SetEnvironment("COMSPEC", std::nullopt);
  EXPECT_EQ(dos::RunCommandProcessor("/C exit 3"), 3);
  EXPECT_EQ(dos::RunCommandProcessor("/c echo one  two > OUT.TXT"), 0);
  EXPECT_EQ(ReadHostFile("OUT.TXT"), "one two\n");
  EXPECT_EQ(dos::RunCommandProcessor("/C kill -TERM $$"), 0x200 | SIGTERM);

  WriteArgumentLogger();
  // With the logger as command processor, the arguments it is handed become visible. After /C one
  // blank is dropped and the rest stays a single argument with its other blanks, even when it is
  // empty. A tail with another switch, such as /K, is split like that of any program.
  SetEnvironment("COMSPEC", "ARGS.SH");
  struct Case {
    const char* tail;
    const char* arguments;
  };
  const Case cases[] = {
      {"/C COPY A B", "[-c][COPY A B]"},
      {"/c  two  blanks ", "[-c][ two  blanks ]"},
      {"/C", "[-c][]"},
      {"/K X \"Y Z\"", "[/K][X][Y Z]"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(dos::RunCommandProcessor(c.tail), 0) << c.tail;
    EXPECT_EQ(ReadHostFile("ARGS.OUT"), c.arguments) << c.tail;
  }
  SetEnvironment("COMSPEC", "NOSUCH.COM");
  // The 2 shows that nothing ran: /bin/sh does not step in for a COMSPEC that cannot be found, or
  // the result would be 3.
  EXPECT_EQ(dos::RunCommandProcessor("/C exit 3"), 2);
  EXPECT_EQ(dos::LastRunProblem(), "NOSUCH.COM cannot be started: file not found");
  // A command processor named without a folder is looked for along PATH.
  SetEnvironment("PATH", Dir());
  SetEnvironment("COMSPEC", "args.sh");
  EXPECT_EQ(dos::RunCommandProcessor("/C echo hi"), 0);
  EXPECT_EQ(ReadHostFile("ARGS.OUT"), "[-c][echo hi]");
  // A run that starts clears the problem recorded by the failed one before it.
  EXPECT_EQ(dos::LastRunProblem(), "");
}

// An EXE file needs the two letters MZ or ZM, so a lone M is not enough. A COM file has no mark of
// its own and counts as DOS unless it begins like a script or a host program, so even an empty one
// does. With other extensions the contents do not matter.
TEST_F(Programs, DosExecutablesAreKnownByTheirFirstBytes) {
  const std::string elf = ReadHostFile("/bin/true");
  const struct {
    const char* name;
    std::string bytes;
    bool dos;
  } cases[] = {
      {"A.EXE", "MZ\x90\x00", true},         {"b.exe", "ZM\x90\x00", true},
      {"C.EXE", "#!/bin/sh\n", false},        {"D.EXE", elf, false},
      {"E.EXE", "M", false},                   {"F.COM", "\xb8\x00\x4c\xcd\x21", true},
      {"G.COM", "#!/bin/sh\n", false},        {"H.COM", elf, false},
      {"I.COM", "", true},                     {"J.COM", "MZ", true},
      {"K.BAT", "MZ", false},                  {"L.TXT", "MZ", false},
  };
  for (const auto& c : cases) WriteHostFile(c.name, c.bytes);
  for (const auto& c : cases) EXPECT_EQ(dos::IsDosExecutable(c.name), c.dos) << c.name;
  std::filesystem::create_directory("DIR.COM");
  EXPECT_FALSE(dos::IsDosExecutable("DIR.COM"));
  EXPECT_FALSE(dos::IsDosExecutable("MISSING.COM"));
  EXPECT_TRUE(dos::IsDosExecutable("a.exe")) << "names are found without regard to case";
  EXPECT_FALSE(dos::IsDosExecutable("X.EXE\\A.EXE"));
}

TEST_F(Programs, WhyAProgramCannotBeStarted) {
  WriteScript("plain.sh", "exit 0", 0644);
  WriteHostFile("interp.sh", "#!/nonexistent/shell -e\nexit 0\n");
  chmod("interp.sh", 0755);
  WriteHostFile("garbage.exe", "not a host program\n");
  chmod("garbage.exe", 0755);
  WriteScript("fine.sh", "exit 4");
  WriteHostFile("TOOL.COM", "\xb8\x00\x4c\xcd\x21");
  WriteHostFile("BUILD.BAT", "@ECHO OFF\r\n");
  // No DOSBox to be had: the DOS program and the batch file cannot be run,
  // and the batch file is never handed to /bin/sh.
  SetEnvironment("DOSBOX", Dir() + "/no-dosbox");
  SetEnvironment("COMSPEC", std::nullopt);
  // The runner set here is not tied to the test's life, so SetDosRunner({}) takes it back at the
  // end. The checks in between are EXPECTs, which do not leave the test early and so let that line
  // be reached.
  dos::SetDosRunner(dos::Runner());
  const std::string noDosbox = "cannot be started: DOSBOX names \"" + Dir() + "/no-dosbox\", which is not a program that can be run";
  // MISSING.EXE and interp.sh share the result 2, and the message alone tells a missing file from
  // a missing interpreter. The interpreter is named without its argument -e. An exit code of the
  // program's own, as the 4 of fine.sh, is no problem and leaves the text empty.
  const struct {
    const char* program;
    uint16_t result;
    std::string problem;
  } cases[] = {
      {"PLAIN.SH", 5, "PLAIN.SH cannot be started: it is not executable (no permission to run it)"},
      {"interp.sh", 2, "interp.sh cannot be started: its interpreter /nonexistent/shell is missing"},
      {"GARBAGE.EXE", 11, "GARBAGE.EXE cannot be started: it is not in a format that this host can run"},
      {"MISSING.EXE", 2, "MISSING.EXE cannot be started: file not found"},
      {"fine.sh", 4, ""},
      {"TOOL.COM", 127, "TOOL.COM " + noDosbox},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(dos::RunProgram(c.program, ""), c.result) << c.program;
    EXPECT_EQ(dos::LastRunProblem(), c.problem) << c.program;
  }
  EXPECT_EQ(dos::RunCommandProcessor("/C BUILD.BAT x"), 127);
  EXPECT_EQ(dos::LastRunProblem(), "BUILD.BAT " + noDosbox);
  EXPECT_EQ(dos::LastRunEnding(), "found no DOSBox (exit code 127)");
  // Anything else still goes to /bin/sh.
  EXPECT_EQ(dos::RunCommandProcessor("/C exit 5"), 5);
  EXPECT_EQ(dos::LastRunProblem(), "");
  EXPECT_EQ(dos::LastRunEnding(), "");
  dos::SetDosRunner({});
}

// Every name goes through /bin/sh and through a program's tail as exactly
// itself, as one word; plain names are left as they are.
TEST_F(Programs, QuotedNamesArriveAsTheyAre) {
  WriteArgumentLogger();
  struct Case {
    const char* name;
    bool plain;  // nothing special to the shell: left unquoted
  };
  const Case cases[] = {
      {"/tmp/54", true},
      {"C:/TMP/RESP.LNK", true},
      {"a-b_c.d,e+f=g%h@i:j", true},
      {"/tmp/my dir/54", false},
      {"/tmp/$(touch PWNED)/54", false},
      {"/tmp/`touch PWNED`/54", false},
      {"/tmp/it's/54", false},
      {"''", false},
      {"C:\\TMP\\54", false},
      {"a;touch PWNED", false},
      {"a|b&c>d<e", false},
      {"*.rsp", false},
      {"~/x", false},
      {"#x", false},
      {"$HOME", false},
      {"tab\there", false},
      {"\"quoted\"", false},
  };
  // The POSIX shells by their base names, whether found along PATH or not,
  // and any other processor on this host: all take POSIX quotes.
  std::vector<std::string> processors = {"", "/bin/sh", "sh", "ARGS.SH"};
  for (const char* shell : {"/bin/bash", "/bin/dash", "/usr/bin/zsh", "/bin/ksh"})
    if (HostExists(shell)) processors.push_back(shell);
  for (const Case& c : cases) {
    const std::string name(c.name);
    SetEnvironment("COMSPEC", std::nullopt);
    std::string quoted;
    // The quoting without COMSPEC is the reference that the other processors must reproduce below.
    ASSERT_TRUE(dos::QuotedForCommandProcessor(name, quoted)) << name;
    EXPECT_EQ(quoted == name, c.plain) << name;
    for (const std::string& processor : processors) {
      SetEnvironment("COMSPEC", processor.empty() ? std::nullopt : std::optional<std::string>(processor));
      std::string again;
      ASSERT_TRUE(dos::QuotedForCommandProcessor(name, again));
      EXPECT_EQ(again, quoted) << name << " " << processor;
      if (processor == "ARGS.SH") continue;  // not a shell: it takes its tail as arguments
      // Glued to the word before it, as "x<<" gives it, and as a word of its own.
      const std::string glued = "/C ./args.sh x" + name;
      // The name goes into the tail unquoted; the pair gives its offset and length there, and
      // RunCommandProcessor has to quote just that part. Quoting it beforehand would quote it
      // twice.
      EXPECT_EQ(dos::RunCommandProcessor(glued, {{glued.size() - name.size(), name.size()}}), 0) << name;
      EXPECT_EQ(ReadHostFile("ARGS.OUT"), "[x" + name + "]") << processor << " " << quoted;
      const std::string alone = "/C ./args.sh " + name + " y";
      // 13 is the length of "/C ./args.sh ", the offset at which the name begins.
      EXPECT_EQ(dos::RunCommandProcessor(alone, {{13, name.size()}}), 0) << name;
      EXPECT_EQ(ReadHostFile("ARGS.OUT"), "[" + name + "][y]") << processor << " " << quoted;
    }

    const std::string inTail = dos::QuotedForProgram(c.name);
    // No shell reads this tail, so the quoting has to suit just the splitting at blanks and
    // quotes. For names with a double quote in them only the successful run is checked.
    EXPECT_EQ(dos::RunProgram("ARGS.SH", "x" + inTail), 0) << c.name;
    // A double quote cannot be carried inside quotes.
    if (std::string(c.name).find('"') == std::string::npos) {
      EXPECT_EQ(ReadHostFile("ARGS.OUT"), "[x" + std::string(c.name) + "]") << inTail;
    }
  }
  // Several names hold a touch command. Had a shell carried out any of them in the runs above,
  // this file would exist.
  EXPECT_FALSE(HostExists("PWNED"));
  EXPECT_EQ(dos::QuotedForProgram("/tmp/54"), "/tmp/54");
  EXPECT_EQ(dos::QuotedForProgram("/tmp/my dir/54"), "\"/tmp/my dir/54\"");
}

// cmd.exe takes double quotes, and refuses what it would expand or end at
// even inside them; a refused name starts nothing.
TEST_F(Programs, NamesForCmdAreDoubleQuotedOrRefused) {
  struct Case {
    const char* name;
    const char* quoted;  // nullptr: refused
  };
  const Case cases[] = {
      {"C:\\TMP\\54", "C:\\TMP\\54"},
      {"C:/TMP/RESP.LNK", "C:/TMP/RESP.LNK"},
      {"C:\\my dir\\54", "\"C:\\my dir\\54\""},
      {"C:\\a&b|c>d^e\\54", "\"C:\\a&b|c>d^e\\54\""},
      {"C:\\t;x,y=z\\54", "\"C:\\t;x,y=z\\54\""},
      {"C:\\it's\\54", "\"C:\\it's\\54\""},
      {"C:\\%PATH%\\54", nullptr},
      {"C:\\a\"b\\54", nullptr},
      {"C:\\a\nb\\54", nullptr},
  };
  // The processor is recognised by its base name, in any case, with or without .exe and after
  // either kind of slash. It is not started in this loop, so the paths need not exist.
  for (const char* processor : {"cmd", "CMD.EXE", "C:\\Windows\\system32\\cmd.exe", "/x/cmd.exe"}) {
    SetEnvironment("COMSPEC", processor);
    for (const Case& c : cases) {
      std::string quoted;
      EXPECT_EQ(dos::QuotedForCommandProcessor(c.name, quoted), c.quoted != nullptr) << c.name;
      if (c.quoted != nullptr) {
        EXPECT_EQ(quoted, c.quoted) << c.name << " " << processor;
      }
    }
  }
  WriteScript("cmd.exe", "touch RAN");
  SetEnvironment("COMSPEC", "./cmd.exe");
  const std::string tail = "/C type C:\\%X%\\54";
  // The name starts at 8, after "/C type ", and runs to the end of the tail. Its percent signs
  // cause the refusal, reported as 5 with the name in the problem text.
  EXPECT_EQ(dos::RunCommandProcessor(tail, {{8, tail.size() - 8}}), 5);
  EXPECT_NE(dos::LastRunProblem().find("C:\\%X%\\54"), std::string::npos) << dos::LastRunProblem();
  EXPECT_FALSE(HostExists("RAN"));
}

}  // namespace

namespace {

class ClosedStreams : public TempDirTest {};

// A program started with standard output or input closed must not write its
// console output into, or take its keys from, the first file it opens.
TEST_F(ClosedStreams, AClosedStandardStreamIsNeverAFile) {
  WriteHostFile("DATA.TXT", "Y\r\n");
  for (int stream : {0, 1}) {
    // The stream is closed in a child process, so the test program keeps its own input and output.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // A POSIX open takes the lowest free descriptor, so with the stream closed the next file
      // opened could become descriptor 0 or 1. The order matters: StartProgram must run after the
      // close and before OpenFile to be able to prevent that.
      close(stream);
      char name[] = "program";
      char* argv[] = {name, nullptr};
      dos::StartProgram(1, argv);
      // Binary mode allows both reading and writing, so a mix-up in either direction would show on
      // this one file.
      dos::OpenFile("DATA.TXT", 1, dos::OpenMode::Binary);
      dos::WriteLine("console output");
      const std::string key = dos::PollKey();
      dos::CloseFile();
      // _exit ends the child without running the test program's exit handlers or flushing the
      // output buffers copied by fork. Code 3 reports that a key was delivered, which with input
      // closed could be the Y of DATA.TXT.
      _exit(key.empty() ? 0 : 3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "stream " << stream;
    EXPECT_EQ(ReadHostFile("DATA.TXT"), "Y\r\n") << "stream " << stream;
  }
}

}  // namespace

namespace {

class InterruptWhileWaiting : public TempDirTest {};

// Ctrl-C reaches the whole terminal's process group; while a started program
// runs, it must not end the program that waits for it.
TEST_F(InterruptWhileWaiting, TheWaitingProgramGoesOn) {
  // $PPID is the waiting test program itself, so a signal that was not held off would end the
  // whole test run. The double quotes make the script one argument after -c, and its exit code 4
  // shows that the wait went on to the end.
  EXPECT_EQ(dos::RunProgram("/bin/sh", "-c \"kill -INT $PPID; kill -QUIT $PPID; exit 4\""), 4);
  // Ignored signals are passed on to a started program, so the child must get the default handling
  // back. Otherwise the shell would outlive its own SIGINT and the result would be 0 instead of
  // 0x102.
  EXPECT_EQ(dos::RunProgram("/bin/sh", "-c \"kill -INT $$\""), 0x100 | SIGINT);
}

// The rules are those seen through the argument logger, checked here without starting a program.
// An empty pair of quotes gives one empty word, while a tail of blanks gives no word at all.
TEST(SplitTail, SplitsAtBlanksOutsideQuotes) {
  EXPECT_EQ(dos::SplitTail("PROG  UTIL\t/L "), (std::vector<std::string>{"PROG", "UTIL", "/L"}));
  EXPECT_EQ(dos::SplitTail("\"MY PROG\" @\"A B\""), (std::vector<std::string>{"MY PROG", "@A B"}));
  EXPECT_EQ(dos::SplitTail("\"\""), (std::vector<std::string>{""}));
  EXPECT_TRUE(dos::SplitTail("   ").empty());
}

}  // namespace
