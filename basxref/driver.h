// BASXREF's run from start to end: banner, arguments, the modules, the
// counts, the report and the database.
#pragma once
#include "state.h"

namespace basxref {

// Ends the program: exit code 0 after the database is written, 1 after a
// message that stopped the run, after no answer at all to the prompt, or
// when the database holds labels to remove that NUMSHEAR cannot reach.
[[noreturn]] void RunBasxref(Basxref& state);

}  // namespace basxref
