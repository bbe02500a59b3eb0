// /PO:FILE: the records come from a translated PO file instead of a split
// file. They are made in memory from the source's own texts, found as
// BASSPLIT finds them; a text with a translation (not fuzzy, not empty)
// gets it, converted back to the source's code page, every other text its
// own, and the merge goes on as with a split file.
#pragma once
#include <string>

#include "state.h"

namespace rejoin {

// Takes /PO:FILE (--po=FILE) and /CP:n from the start and the end of the
// tail, leaving the name. False, with why, for a switch that is wrong.
bool TakePoSwitches(std::string& tail, MergeState& state, std::string& problem);

// Stops the run when this build has no PO files.
void CheckPoAvailable();

// Reads the PO file and the source (open as file 1, read again from its
// start afterwards) and makes the records. Stops the run when the PO file
// or the source cannot be read.
void MakePoRecords(MergeState& state);

// The translations that were not merged, on standard error; true when
// there were any.
bool ReportUnmerged(const MergeState& state);

}  // namespace rejoin
