// REJOIN's run: banner, the name, the three files, one pass over the source
// that merges the split file's texts in, and the closing line or the stop.
#pragma once
#include "state.h"

namespace rejoin {

enum class MergeOutcome {
  Merged,      // the whole source went to the merged file
  Mismatch,    // a record did not fit its line; that line was not written
  WriteFailed,  // the merged file could not take a line (LastError tells why)
  ReadFailed    // a line of the source or split file could not be read (readError)
};

// The pass over the source, files 1 to 3 open: every logical line, with the
// records of its number applied, goes to the merged file.
MergeOutcome MergeSource(MergeState& state);

// The whole program; never returns.
[[noreturn]] void RunRejoin();

}  // namespace rejoin
