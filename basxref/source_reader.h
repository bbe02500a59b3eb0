// Reading a program's sources: each module's lines through the library's
// text files, the $INCLUDE files they name, and what the scanner finds in
// every line, gathered into the module.
#pragma once
#include "state.h"

namespace basxref {

// Reads module m (from 1) into state.modules[m - 1]. A module that cannot be
// opened or read, or is not BASIC text, stops the program.
void ReadModule(Basxref& state, int m);

// The file that a $INCLUDE names, as found from the file that holds the
// metacommand: the name itself, beside that file, then along INCLUDE. Empty
// when none exists.
std::string FindIncludeFile(std::string_view name, std::string_view includingFile);

}  // namespace basxref
