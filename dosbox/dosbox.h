// DOS programs on this host: they run in DOSBox, with no window and no
// sound, the current folder as the current drive and folder, each
// DOS_DRIVE_X as drive X:, standard input and output passed through, and
// their exit code (ERRORLEVEL) as the result. The DOSBox is the one named by
// DOSBOX, else the first of dosbox-x, dosbox-staging, dosbox on PATH. A run
// ends at the latest after DOSRUN_TIMEOUT seconds; nothing it needed for
// itself stays behind, whatever way it ends.
//
// Offers: IsDosExecutable, RunInDosbox, RunInSharedDosbox, and the words and exit codes of a
// run that did not end by itself (OutcomeExitCode, OutcomeMessage,
// OutcomeEnding), shared by DOSRUN and the library's RunProgram (Runner).
#pragma once
#include <string>
#include <string_view>

#include "common/system.h"

namespace dos {

// Seconds a run may take when DOSRUN_TIMEOUT gives no positive number.
inline constexpr int kDefaultDosTimeLimit = 600;

// Exit codes of a run that did not end by the program's own exit.
inline constexpr int kExitTimeLimit = 124;
inline constexpr int kExitDosboxFailed = 125;
inline constexpr int kExitNotStarted = 126;
inline constexpr int kExitNotFound = 127;

struct DosRunOutcome {
  enum class Kind { Ended, NotStarted, NotFound, DosboxFailed, TimedOut, Interrupted };
  Kind kind = Kind::NotStarted;
  int exitCode = 0;       // Ended: ERRORLEVEL, 0 to 255
  std::string reason;     // NotStarted, NotFound, DosboxFailed: why, in words
  bool noDosbox = false;  // NotFound because no DOSBox is to be had
  int timeLimit = 0;      // TimedOut: the seconds that ran out
  int signal = 0;         // Interrupted: the host signal that stopped the run;
                          // TimedOut: the one that stopped DOSBox
};

// A DOS executable: a .EXE file that starts with "MZ" or "ZM", or a .COM
// file that is not a host executable (ELF, "#!"). Takes a DOS name.
bool IsDosExecutable(std::string_view programFile);

// The DOS name with its last component spelt as on disk (SORT.COM for
// sort.COM); the name as it is when no such file is found.
std::string NameOnDisk(std::string_view dosName);

// Runs the command in DOSBox and waits for it. Whatever the program writes
// to DOS standard output is copied to standard output, exactly and in
// order, as DOSBox finishes writing it, the rest at the end. Ctrl-C,
// Ctrl-\, a hang-up or a request to terminate stop DOSBox and the run
// (Interrupted).
DosRunOutcome RunInDosbox(const DosCommand& command);
// The same in one DOSBox for all the commands of this program's run, so
// that DOSBox starts once: the first command starts it, each later one runs
// in it as in a fresh DOSBox (its own standard input, output, exit code and
// time limit; the variables, drives and folders as DOSBox starts with
// them). A command that needs a drive it lacks starts a new one; a command
// that runs out of time, is interrupted or sees DOSBox fail stops it, and
// the next starts a new one. It is stopped when the program ends; with
// DOSRUN_ONE_PER_COMMAND=1 every command starts a DOSBox of its own.
DosRunOutcome RunInSharedDosbox(const DosCommand& command);

// The exit code for a run that ended any way but Interrupted.
int OutcomeExitCode(const DosRunOutcome& outcome);
// The line that says why a run did not end by itself, naming the program
// as shownName ("" for Ended), without a program's prefix.
std::string OutcomeMessage(const DosRunOutcome& outcome, std::string_view shownName);
// The same in a few words, for a line that shows the command itself.
std::string OutcomeEnding(const DosRunOutcome& outcome);

// Ctrl-C or Ctrl-\ (a child so ended has kind 1 in its result word).
bool IsInterruptKey(int signal);
// Ends the program the way the signal ends it (through the program's own
// handler of it, if it has one).
[[noreturn]] void EndBySignal(int signal);

// The runner to give the library (SetDosRunner), so that RunProgram and
// RunCommandProcessor start DOS programs in DOSBox.
DosRunner Runner();

}  // namespace dos
