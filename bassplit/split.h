// BASSPLIT's run: banner, the name, the source and the new split file, one
// pass over the source that writes the records of every line, the split
// file put in place, and the report.
#pragma once
#include <cstdint>
#include <string_view>

#include "state.h"

namespace bassplit {

enum class SplitOutcome {
  Split,        // every line was read and its records written
  NotText,      // the source holds a NUL byte (in state.nulLine)
  ReadFailed,   // a line of the source could not be read (error)
  WriteFailed,  // the split file did not take its records (error)
};

// The pass, the source open as file 1 and the new split file as file 2.
SplitOutcome SplitSource(Bassplit& state, int16_t& error);

// The whole program; state.exitCode is what it ends with.
void RunBassplit(Bassplit& state);

}  // namespace bassplit
