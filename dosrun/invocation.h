// What the command line asks for (an Invocation, in state.h).
#pragma once
#include <string_view>

#include "state.h"

namespace dosrun {

// From the command tail (leading blanks already skipped): the first word is
// the program, or /C, /c, -c or -C; what follows the blank after it is the
// tail or the command line, kept as it is.
Invocation ParseInvocation(std::string_view commandTail);

}  // namespace dosrun
