// What BASXREF tells: a line for each module, and with /L the readable
// cross-reference listing of every label.
#pragma once
#include "state.h"

namespace basxref {

// "PROG.BAS: 12 labels, 5 removable", and why none is when every label of
// the module is kept.
void ReportModules(const Basxref& state);

// Each label, its module and line, its count and the lines that refer to
// it; and why a label is kept whatever its count.
void PrintListing(const Basxref& state);

// The reasons in a kept set, as the listing gives them.
std::string KeptText(const Module& module, const Label& label);

}  // namespace basxref
