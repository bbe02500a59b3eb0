// The run of PRJMAINT: banner, command line, usage and the main loop over
// the description file. driver.cpp also holds the switch test and the one
// way out of the program that state.h declares.
#pragma once
#include <string_view>

#include "state.h"

namespace prjmaint {

// Reads the command line and the description file; never returns.
[[noreturn]] void RunMake(MakeState& state);

// Splits the (already upper-cased) command tail into switches, macro
// definitions and the description file name.
void ProcessCommandLine(MakeState& state, std::string_view tail);

}  // namespace prjmaint
