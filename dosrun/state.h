// DOSRUN's program-wide state: what the command line asks for, what DOSBox
// is to run, and the exit codes of DOSRUN's own. One RunState, owned by main.
// DOSRUN opens no numbered files; it stops only at the end of Run.
#pragma once
#include <string>

#include "dosbox/dosbox.h"

namespace dosrun {

// Exit codes of DOSRUN's own; any other is the DOS program's.
inline constexpr int kExitUsage = 2;
inline constexpr int kExitTimeLimit = dos::kExitTimeLimit;
inline constexpr int kExitDosboxFailed = dos::kExitDosboxFailed;
inline constexpr int kExitNotStarted = dos::kExitNotStarted;
inline constexpr int kExitNotFound = dos::kExitNotFound;

// The arguments: a DOS program with its command tail, or a line for DOSBox's
// command processor (/C TEXT, or -c TEXT as the library hands a command to
// COMSPEC on this host).
struct Invocation {
  enum class Kind { Usage, Program, CommandLine } kind = Kind::Usage;
  std::string program;  // Program: the name as given
  std::string tail;     // the program's command tail, or the command line
};

struct RunState {
  Invocation invocation;
  dos::DosCommand command;  // what DOSBox is to run
  std::string shownName;    // how messages name it
};

}  // namespace dosrun
