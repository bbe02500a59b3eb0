// The three file names from the one the user gave.
#pragma once
#include "state.h"

namespace rejoin {

// From sourceName (already upper case): up to and with the first "." of its
// last component the split and merged names take SPL and TRN; without such a
// "." the source gets .BAS.
void MakeFileNames(MergeState& state);

}  // namespace rejoin
