// DOS programs on this host: they run in DOSBox, with no window and no
// sound, the current folder as the current drive and folder, each
// DOS_DRIVE_X as drive X:, standard input and output passed through, and
// their exit code (ERRORLEVEL) as the result. The DOSBox is the one named by
// DOSBOX, else the first of dosbox-x, dosbox-staging, dosbox on PATH. A run
// ends at the latest after DOSRUN_TIMEOUT seconds; nothing it needed for
// itself stays behind, whatever way it ends.
#pragma once
#include <string>
#include <string_view>

namespace dos {

// Seconds a run may take when DOSRUN_TIMEOUT gives no positive number.
inline constexpr int kDefaultDosTimeLimit = 600;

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

struct DosRunOutcome {
  enum class Kind { Ended, NotStarted, TimedOut, Interrupted };
  Kind kind = Kind::NotStarted;
  int exitCode = 0;       // Ended: ERRORLEVEL, 0 to 255
  std::string reason;     // NotStarted: why, in words
  bool noDosbox = false;  // NotStarted because no DOSBox is to be had
  int timeLimit = 0;      // TimedOut: the seconds that ran out
  int signal = 0;         // Interrupted: the host signal that stopped the run;
                          // TimedOut: the one that stopped DOSBox
};

// A DOS executable: a .EXE file that starts with "MZ" or "ZM", or a .COM
// file that is not a host executable (ELF, "#!"). Takes a DOS name.
bool IsDosExecutable(std::string_view programFile);

// Runs the command in DOSBox and waits for it. Whatever the program writes
// to DOS standard output is copied to standard output as it comes out of
// DOSBox, at the end at the latest. Ctrl-C, Ctrl-\, a hang-up or a request
// to terminate stop DOSBox and the run (Interrupted).
DosRunOutcome RunInDosbox(const DosCommand& command);

// Ctrl-C or Ctrl-\ (a child so ended has kind 1 in its result word).
bool IsInterruptKey(int signal);
// Ends the program the way the signal ends it (through the program's own
// handler of it, if it has one).
[[noreturn]] void EndBySignal(int signal);

}  // namespace dos
