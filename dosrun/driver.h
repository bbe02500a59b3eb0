// DOSRUN's run: the command line, the file that it names, the run in DOSBox
// and the exit code that tells how it went.
#pragma once
#include <string>

#include "dosbox/dosbox.h"
#include "invocation.h"

namespace dosrun {

// Exit codes of DOSRUN's own; any other is the DOS program's.
inline constexpr int kExitUsage = 2;
inline constexpr int kExitTimeLimit = dos::kExitTimeLimit;
inline constexpr int kExitDosboxFailed = dos::kExitDosboxFailed;
inline constexpr int kExitNotStarted = dos::kExitNotStarted;
inline constexpr int kExitNotFound = dos::kExitNotFound;

// The program-wide state, owned by main.
struct RunState {
  Invocation invocation;
  dos::DosCommand command;  // what DOSBox is to run
  std::string shownName;    // how messages name it
};

// What DOSBox is to run for the invocation; false, with the message and the
// exit code, when there is nothing to run.
bool PrepareCommand(RunState& state, std::string& message, int& exitCode);

// The exit code and the message (none for a program that ended) for the
// way the run ended.
int ExitCodeOf(const RunState& state, const dos::DosRunOutcome& outcome, std::string& message);

// The whole run; ends the program.
[[noreturn]] void Run(RunState& state);

}  // namespace dosrun
