// DOSRUN's run: the command line, the file that it names, the run in DOSBox
// and the exit code that tells how it went.
#pragma once
#include <string>

#include "dosbox/dosbox.h"
#include "state.h"

namespace dosrun {

// What DOSBox is to run for the invocation; false, with the message and the
// exit code, when there is nothing to run.
bool PrepareCommand(RunState& state, std::string& message, int& exitCode);

// The exit code and the message (none for a program that ended) for the
// way the run ended.
int ExitCodeOf(const RunState& state, const dos::DosRunOutcome& outcome, std::string& message);

// The whole run; ends the program.
[[noreturn]] void Run(RunState& state);

}  // namespace dosrun
