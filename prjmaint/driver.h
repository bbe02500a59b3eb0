// The run of PRJMAINT: banner, command line, usage, the main loop over the
// description file, the switch test and the one way out of the program.
#pragma once
#include <string_view>

#include "state.h"

namespace prjmaint {

// Reads the command line and the description file; never returns.
[[noreturn]] void RunMake(MakeState& state);

// Splits the (already upper-cased) command tail into switches, macro
// definitions and the description file name.
void ProcessCommandLine(MakeState& state, std::string_view tail);

// True when the two characters of the switch ("/A") occur in the switches.
bool SwitchOn(const MakeState& state, std::string_view switchName);

// Closes the files, removes an inline file not yet written whole, and ends
// the run with the exit code.
[[noreturn]] void StopMake(MakeState& state, int exitCode);

}  // namespace prjmaint
