// The program's life and its dealings with the rest of the system: start and
// end, the environment block, running other programs, the timer tick and the
// memory figures.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "common/files.h"
#include "common/text.h"  // SplitTail, for the programs that split a tail themselves

namespace dos {

// Must be called first by main: records the arguments for CommandTail. From
// then on a request for memory that cannot be met, or an exception nobody
// caught, ends the program with "<name>: Not enough memory" (or the
// exception's text) on standard error and exit code 1, every output not yet
// committed left as it was.
void StartProgram(int argc, char** argv);
// The running program's name as its users call it ("numshear"), for the
// lines it writes on standard error.
std::string ProgramName();
// Sends buffered file output, closes the files and ends with the exit code.
[[noreturn]] void EndProgram(int exitCode = 0);
// A program's fatal stop: the message as WriteFatalLine writes it, then
// EndProgram(1).
[[noreturn]] void StopWithMessage(std::string_view message);

// In a build for the in-process fuzz harnesses (QB_STOP_THROWS), EndProgram
// throws this instead of ending the process, so that a harness survives the
// program's own stops; the files are flushed as before and still open.
struct ProgramStop {
  int exitCode;
};

// The environment block as "NAME=value" entries in their stored order.
std::vector<std::string> EnvironmentBlock();
// What separates the directories of PATH on this host (":" on POSIX, ";" on
// Windows).
std::string_view PathListSeparator();
// The value of a variable (exact name), "" when it is not set.
std::string EnvironmentValue(std::string_view name);
bool EnvironmentHas(std::string_view name);

// Start a program file (a DOS name) with a command tail and wait for it. On
// POSIX the tail is split into arguments as SplitTail (common/text.h) does;
// Windows gets it as it is.
// Result word: 0 for a normal end with code 0; exit code in the low byte and
// the kind of ending in the high byte (1 Ctrl-C, 2 another signal), and for
// those two the host's signal number in the low byte; a program that cannot
// be started gives the DOS error (2, 5, 8, 11).
// A DOS executable (an MZ .EXE, a .COM that is not a host executable) runs
// through the runner of DOS programs when one is set (SetDosRunner); the
// result is its exit code, or the one DOSRUN gives when it did not end by
// itself (124 time limit, 125 DOSBox failed, 126 cannot be started, 127 not
// found).
uint16_t RunProgram(std::string_view programFile, std::string_view tail);
// The file of a DOS name is one the host runs as it is named, without a DOS
// program's extension (an executable file on POSIX; never on Windows).
bool IsHostProgram(std::string_view programFile);
// A piece of a command line that the caller put there itself (a file name
// it made or found), not text that its user wrote: where it is in the tail.
struct InsertedText {
  size_t offset = 0;
  size_t length = 0;
};

// Start the command processor (COMSPEC, else /bin/sh on POSIX and cmd.exe on
// Windows) with a tail such as "/C COPY A B"; on POSIX "/C text" becomes the
// arguments -c and text, Windows gets the tail as it is. A COMSPEC without a
// folder is looked for along PATH. On POSIX with COMSPEC unset, a "/C" text
// whose first word is a batch file goes to the runner of DOS programs, when
// one is set (DOSBox's command processor runs it).
// Each inserted piece reaches a host processor quoted as one word
// (QuotedForCommandProcessor), so that none of it is taken as its syntax;
// one that cannot be quoted safely starts nothing: the result is 5 and
// LastRunProblem says why.
uint16_t RunCommandProcessor(std::string_view tail, std::initializer_list<InsertedText> inserted = {});
// COMSPEC names DOS's command processor: a DOS executable, or dosrun, which
// hands the line to DOSBox's. Its commands (ECHO, DIR, DATE) are DOS's, not
// the host programs of the same names.
bool CommandProcessorIsDos();
// What went wrong with the last RunProgram or RunCommandProcessor in a way
// that its result cannot tell, as a line naming the program ("BC.COM cannot
// be started: ..."); "" when nothing did.
std::string LastRunProblem();
// How the last run of a DOS program ended when it did not end by itself, in
// a few words ("could not be started"); "" otherwise.
std::string LastRunEnding();

// DOS programs that this host cannot start itself. A program that starts
// them gives the library a runner of them (dosbox/dosbox.h: through
// DOSBox) before its first RunProgram; without one, every program file is
// started as the host's own.
enum class DosCommandKind {
  Program,      // a DOS program file started with a command tail
  Batch,        // a batch file run by DOSBox's command processor
  CommandLine,  // a line for DOSBox's command processor (COPY, DEL, ...)
};
struct DosCommand {
  DosCommandKind kind = DosCommandKind::Program;
  // The DOS name of the program or batch file. For a command line, the file
  // that its first word names when that is found on this host, else "".
  std::string file;
  // The command tail; for a command line, the whole line, or the rest of it
  // after the first word when file is given.
  std::string tail;
};
struct DosRunResult {
  uint16_t result = 0;  // as RunProgram's
  std::string problem;  // as LastRunProblem's
  std::string ending;   // as LastRunEnding's
};
struct DosRunner {
  bool (*isDosProgram)(std::string_view programFile) = nullptr;
  DosRunResult (*run)(const DosCommand& command) = nullptr;
  // A "/C" line for COMSPEC=dosrun (the text after "/C "), run as that
  // program would run it; null: dosrun is started for it.
  DosRunResult (*runDosrunLine)(std::string_view text) = nullptr;
};
void SetDosRunner(const DosRunner& runner);

// A file name written as one word of a command, so that it reaches the file
// as it is. For the command processor, judged by its program's base name:
// cmd.exe gets it in double quotes when it holds anything but letters,
// digits and "_.:\/-", and cannot be given a '"', a "%" or a line end at
// all (false then); any other processor on POSIX, and a POSIX shell (sh,
// bash, dash, zsh, ksh, ...) on Windows, gets it in single quotes (a ' as
// '\'') when it holds a character special to the shell. For a program's
// command tail: in double quotes when it holds a blank or tab.
bool QuotedForCommandProcessor(std::string_view name, std::string& quoted);
std::string QuotedForProgram(std::string_view name);

// The date and time now, as DOS keeps them. SOURCE_DATE_EPOCH (seconds
// since 1970), when set, stands for now, so that output is reproducible.
DosStamp Today();

// The low byte of the count of 55 ms ticks since local midnight.
uint8_t TimerTick();

// The largest block of memory that could still be had: a fixed figure of
// 64 MiB, or the number in DOS_FREE_MEMORY.
int32_t LargestFreeMemory();
// Free string storage: a fixed 131,072 bytes, or the number in
// DOS_STRING_SPACE.
int32_t FreeStringSpace();

}  // namespace dos
