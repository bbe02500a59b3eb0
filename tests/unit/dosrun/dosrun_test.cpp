// DOSRUN's command line, the file it names and its exit codes, without
// DOSBox.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../common/fixture.h"
#include "dosbox/program_search.h"
#include "driver.h"
#include "invocation.h"

namespace dosrun {
namespace {

using dos::FindProgramFile;
using dos::FirstCommandWord;
using dos::IsInternalCommand;

namespace fs = std::filesystem;

// ParseInvocation cuts the tail at the first blank and drops just that one, so "BC  two  blanks "
// leaves " two  blanks " with its second blank and the trailing one kept. /C or -C, in either
// case, is a switch only as a word of its own: "/Copy" is taken for a program name. A switch with
// nothing but blanks after it gives Usage, the same as an empty tail.
TEST(Invocation, ProgramOrCommandLine) {
  using Kind = Invocation::Kind;
  const struct {
    const char* tail;
    Kind kind;
    const char* program;
    const char* rest;
  } cases[] = {
      {"", Kind::Usage, "", ""},
      {"BC", Kind::Program, "BC", ""},
      {"BC PROG.BAS;", Kind::Program, "BC", "PROG.BAS;"},
      {"BC  two  blanks ", Kind::Program, "BC", " two  blanks "},
      {"/C copy a b", Kind::CommandLine, "", "copy a b"},
      {"/c del *.obj", Kind::CommandLine, "", "del *.obj"},
      {"-c echo one > two", Kind::CommandLine, "", "echo one > two"},
      {"-C ver", Kind::CommandLine, "", "ver"},
      {"/C", Kind::Usage, "", ""},
      {"-c   ", Kind::Usage, "", ""},
      {"/Copy", Kind::Program, "/Copy", ""},
  };
  for (const auto& c : cases) {
    const Invocation invocation = ParseInvocation(c.tail);
    EXPECT_EQ(invocation.kind, c.kind) << c.tail;
    EXPECT_EQ(invocation.program, c.program) << c.tail;
    EXPECT_EQ(invocation.tail, c.rest) << c.tail;
  }
}

// A folder with DOS programs, a batch file and host programs in it; PATH
// names its bin folder.
class InFolder : public common_test::TempDirTest {
 protected:
  // The names written here are relative and PATH is built from Dir(), so the base class has to set
  // up the folder before anything else is done.
  void SetUp() override {
    TempDirTest::SetUp();
    fs::create_directories("bin");
    fs::create_directories("sub");
    // mov ax,4C00h / int 21h: a real, if short, DOS program.
    WriteHostFile("TOOL.COM", std::string("\xb8\x00\x4c\xcd\x21", 5));
    // The length is passed because the text holds a NUL byte: built from the bare literal, the
    // string would end after "MZ" and the file would have two bytes instead of four.
    WriteHostFile("bin/OTHER.EXE", std::string("MZ\x00\x01", 4));
    // Shares its base name with TOOL.COM in the current folder, so that a search for TOOL shows
    // which of the two wins.
    WriteHostFile("bin/TOOL.EXE", std::string("MZ\x00\x01", 4));
    WriteHostFile("BUILD.BAT", "@ECHO OFF\r\n");
    // An .EXE by name but a shell script by content. FindProgramFile still returns it;
    // PrepareCommand is what turns it down, with exit code 126.
    WriteHostFile("sub/NOTDOS.EXE", "#!/bin/sh\n");
    // A program of the host under a DOS extension, so that a file's content, not its name, has to
    // decide whether it can run.
    fs::copy_file("/bin/true", "HOST.COM");
    // PATH holds exactly one folder. The tests below add "/" to its whole value and strip that as
    // a prefix, which would stop matching if a second folder were listed.
    SetEnvironment("PATH", Dir() + "/bin");
  }
};

TEST_F(InFolder, ProgramSearch) {
  // An empty found stands for a failed search. With alongPath false, OTHER is not found although
  // bin holds it, because only the current folder is left to look in.
  const struct {
    const char* name;
    bool alongPath;
    const char* found;
  } cases[] = {
      {"TOOL", true, "TOOL.COM"},          // .COM before .EXE, here before PATH
      {"tool", true, "tool.COM"},          // found without regard to case, named as asked
      {"OTHER", true, "OTHER.EXE"},        // along PATH (the folder as given)
      {"OTHER", false, ""},                // not on a command line
      {"BUILD", true, "BUILD.BAT"},
      {"TOOL.EXE", true, "TOOL.EXE"},      // an extension is taken as it is
      {"sub\\NOTDOS", true, "sub\\NOTDOS.EXE"},
      {"sub\\TOOL", true, ""},             // a folder: there alone
      {"T*", true, ""},                    // no wildcards
      {"NOTHERE", true, ""},
      {"", true, ""},
  };
  // A hit along PATH comes back with the temporary folder in front, which the table cannot spell
  // out. Cutting that prefix turns it into "OTHER.EXE"; hits in the current folder do not begin
  // with it and are compared unchanged.
  for (const auto& c : cases) {
    std::string found = FindProgramFile(c.name, c.alongPath);
    const std::string bin = std::string(getenv("PATH")) + "/";
    if (found.rfind(bin, 0) == 0) found.erase(0, bin.size());
    EXPECT_EQ(found, c.found) << c.name;
  }
  // DOSBox reads a command's name up to a blank, "/", "=", or a "." or "\\"
  // after one of its commands; its drive Z: is its PATH.
  for (const char* word : {"copy", "DEL", "Echo", "if", "call", "copy.bat", "cd..", "CD\\SRC", "echo.", "mount",
                           "MEM", "a:", "Z:\\MEM", "lh"})
    EXPECT_TRUE(IsInternalCommand(word)) << word;
  // A longer word that only starts like a command, such as COPYX, does not count. A bare "a:"
  // above is a command, but "A:\X" names a file on that drive and is not.
  for (const char* word : {"BC", "COPYX", "COPPY", "nasm", "A:\\X", ""}) EXPECT_FALSE(IsInternalCommand(word)) << word;
  // Leading blanks and "@" are skipped, and a redirection or pipe sign ends the word even with no
  // blank before it: "  @sort<A >B" gives "sort". A line with nothing after the "@" gives an empty
  // word.
  const struct {
    const char* line;
    const char* word;
  } words[] = {{"copy a b", "copy"}, {"  @sort<A >B", "sort"}, {"TYPE|MORE", "TYPE"}, {"", ""}, {"@", ""}};
  for (const auto& w : words) EXPECT_EQ(FirstCommandWord(w.line), w.word) << w.line;
}

TEST_F(InFolder, WhatDosboxIsGiven) {
  using dos::DosCommandKind;
  // For rows with runs false, only exitCode and message count; kind, file and rest are fillers
  // there. An internal command keeps its whole text in rest and has no file, while a program or
  // batch file found moves to file and leaves rest: "TOOL<in.txt" becomes TOOL.COM and "<in.txt".
  const struct {
    const char* tail;
    bool runs;
    DosCommandKind kind;
    const char* file;
    const char* rest;
    int exitCode;
    const char* message;
  } cases[] = {
      {"TOOL /x", true, DosCommandKind::Program, "TOOL.COM", "/x", 0, ""},
      {"OTHER", true, DosCommandKind::Program, "OTHER.EXE", "", 0, ""},
      {"BUILD a b", true, DosCommandKind::Batch, "BUILD.BAT", "a b", 0, ""},
      {"HOST", false, DosCommandKind::Program, "", "", 126, "dosrun: HOST.COM is not a DOS program"},
      {"sub\\NOTDOS", false, DosCommandKind::Program, "", "", 126, "dosrun: sub\\NOTDOS.EXE is not a DOS program"},
      {"NOTHERE x", false, DosCommandKind::Program, "", "", 127,
       "dosrun: NOTHERE: no such program (.COM, .EXE or .BAT) here or along PATH"},
      {"", false, DosCommandKind::Program, "", "", 2,
       "Usage: dosrun PROGRAM [ARGUMENTS...]  or  dosrun /C TEXT  (dosrun --help tells more)"},
      {"/C copy a b", true, DosCommandKind::CommandLine, "", "copy a b", 0, ""},
      {"/C build x >log", true, DosCommandKind::Batch, "build.BAT", "x >log", 0, ""},
      {"/C TOOL.COM 1 >log", true, DosCommandKind::CommandLine, "TOOL.COM", "1 >log", 0, ""},
      {"/C HOST", false, DosCommandKind::CommandLine, "", "", 126, "dosrun: HOST.COM is not a DOS program"},
      // DOSBox searches its own PATH, not ours: a typo or a program of this
      // host ends the run before DOSBox starts.
      {"/C OTHER", false, DosCommandKind::CommandLine, "", "", 127,
       "dosrun: OTHER: no such command, DOS program or batch file"},
      {"/C COPPY a b", false, DosCommandKind::CommandLine, "", "", 127,
       "dosrun: COPPY: no such command, DOS program or batch file"},
      {"/C OTHER.EXE x", false, DosCommandKind::CommandLine, "", "", 127,
       "dosrun: OTHER.EXE: no such command, DOS program or batch file (one of that name is on this host's PATH, "
       "which DOSBox does not search)"},
      {"/C @echo. >x", true, DosCommandKind::CommandLine, "", "@echo. >x", 0, ""},
      {"/C TOOL<in.txt", true, DosCommandKind::CommandLine, "TOOL.COM", "<in.txt", 0, ""},
  };
  for (const auto& c : cases) {
    RunState state;
    state.invocation = ParseInvocation(c.tail);
    std::string message;
    // Starts at 0, so a row that expects 0 also passes when PrepareCommand leaves the code
    // untouched.
    int exitCode = 0;
    EXPECT_EQ(PrepareCommand(state, message, exitCode), c.runs) << c.tail;
    EXPECT_EQ(exitCode, c.exitCode) << c.tail;
    EXPECT_EQ(message, c.message) << c.tail;
    // After a refusal the contents of state.command are not part of what is tested, so the
    // comparisons below are for accepted commands alone.
    if (!c.runs) continue;
    EXPECT_EQ(state.command.kind, c.kind) << c.tail;
    std::string file = state.command.file;
    const std::string bin = std::string(getenv("PATH")) + "/";
    if (file.rfind(bin, 0) == 0) file.erase(0, bin.size());
    EXPECT_EQ(file, c.file) << c.tail;
    EXPECT_EQ(state.command.tail, c.rest) << c.tail;
  }
}

TEST(ExitCodes, HowTheRunEnded) {
  using Kind = dos::DosRunOutcome::Kind;
  RunState state;
  // The messages call the program by this name. The row with noDosbox set is the exception: its
  // fault is not the program's, so its message leaves the name out.
  state.shownName = "BC.EXE";
  struct Case {
    dos::DosRunOutcome outcome;
    int exitCode;
    const char* message;
    const char* ending;  // PRJMAINT's words for it
  };
  // Sets the fields in one call so that each row stays short. The limit matters only to the
  // TimedOut row, whose 30 appears in both of its texts.
  auto outcome = [](Kind kind, int exitCode, const char* reason, bool noDosbox, int limit) {
    dos::DosRunOutcome o;
    o.kind = kind;
    o.exitCode = exitCode;
    o.reason = reason;
    o.noDosbox = noDosbox;
    o.timeLimit = limit;
    return o;
  };
  // Each way has words and an exit code of its own.
  const Case cases[] = {
      {outcome(Kind::Ended, 0, "", false, 0), 0, "", ""},
      {outcome(Kind::Ended, 1, "", false, 0), 1, "", ""},
      {outcome(Kind::Ended, 255, "", false, 0), 255, "", ""},
      {outcome(Kind::NotFound, 0, "no DOSBox found: install the package dosbox", true, 0), 127,
       "dosrun: no DOSBox found: install the package dosbox", "found no DOSBox (exit code 127)"},
      {outcome(Kind::NotFound, 0, "file not found", false, 0), 127, "dosrun: BC.EXE cannot be started: file not found",
       "was not found (exit code 127)"},
      {outcome(Kind::NotStarted, 0, "its command tail is 127 characters long", false, 0), 126,
       "dosrun: BC.EXE cannot be started: its command tail is 127 characters long",
       "could not be started (exit code 126)"},
      {outcome(Kind::DosboxFailed, 0, "DOSBox (/usr/bin/dosbox) ended by signal 11 before the command was done", false,
               0),
       125, "dosrun: BC.EXE: DOSBox (/usr/bin/dosbox) ended by signal 11 before the command was done",
       "ended when DOSBox failed (exit code 125)"},
      {outcome(Kind::TimedOut, 0, "", false, 30), 124,
       "dosrun: BC.EXE did not end within 30 seconds (DOSRUN_TIMEOUT); DOSBox was stopped",
       "did not end within 30 seconds (DOSRUN_TIMEOUT) (exit code 124)"},
  };
  // The message starts out filled to show that ExitCodeOf clears it: the rows that ended normally
  // expect an empty text, and "left over" would fail them. Their exit code is passed through, from
  // 0 up to 255, whereas the other kinds replace the outcome's 0 by 124 to 127.
  for (const Case& c : cases) {
    std::string message = "left over";
    EXPECT_EQ(ExitCodeOf(state, c.outcome, message), c.exitCode) << c.message;
    EXPECT_EQ(message, c.message);
    // OutcomeEnding gets the outcome without the state, so its words cannot name the program. They
    // give the exit code in brackets instead, and stay empty for a run that ended by itself.
    EXPECT_EQ(dos::OutcomeEnding(c.outcome), c.ending);
  }
}

}  // namespace
}  // namespace dosrun
