// An earlier split file may hold edits not yet merged: it is replaced only
// when asked (/F), or left alone when it holds just what would be written.
// It is compared with the new records piece by piece as they are written,
// so that neither file need be held whole.
#pragma once
#include <string_view>

#include "state.h"

namespace bassplit {

// Opens the split file under state.splitName as file 3 for the comparison;
// false (LastError) when it cannot be opened.
bool OpenEarlierSplit(Bassplit& state);

// The next piece of the new split file against the same bytes of the earlier.
void CompareWithEarlier(Bassplit& state, std::string_view piece);

// After the last piece: true when the earlier file held exactly the new
// bytes (earlierError tells of a failed read). Closes file 3.
bool EarlierMatches(Bassplit& state);

}  // namespace bassplit
