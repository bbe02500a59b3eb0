// What BASSPLIT tells at the end of a run: the records written and the
// texts left out, where, and (with /L) why.
#pragma once
#include <string>
#include <vector>

#include "state.h"

namespace bassplit {

// The lines after "PROG.SPL has been created", one text each.
std::vector<std::string> ReportLines(const Bassplit& state);

// One line of the /L listing.
std::string LeftOutLine(const LeftOutText& text);

}  // namespace bassplit
