// The command tail: switches and the name of the source.
//   /L     list every text left out, with its place and why
//   /S     split the literals (without /C: only the literals)
//   /C     split the comments (without /S: only the comments)
//   /M:n   only literals of at least n characters
//   /F     replace a split file that differs from the new one (also -f,
//          --force)
//   /PO    write the PO template PROG.POT instead (also --po)
//   /CP:n  the source's DOS code page for /PO (437 when not given)
// Anything else is the name; the file names are made from it as REJOIN
// makes its own, so that "bassplit X" writes the split file "rejoin X" reads.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "state.h"

namespace bassplit {

// Fills options and name from the tail. False, with the offending word in
// problem, when a switch is wrong or there is more than one name.
// The same from the program's arguments, each one word whatever it holds.
bool ParseArguments(const std::vector<std::string>& arguments, SplitOptions& options, std::string& name,
                    std::string& problem);
bool ParseCommandTail(std::string_view tail, SplitOptions& options, std::string& name,
                      std::string& problem);

// From the name (already upper case): up to and with the first "." of its
// last component the split file takes SPL; without such a "." the source
// gets .BAS.
void MakeFileNames(std::string_view name, std::string& sourceName, std::string& splitName);

}  // namespace bassplit
