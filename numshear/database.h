// The object database that the cross-reference tool writes for a program:
// finding and checking it, its header and module names, and the removable
// line labels of one module at a time. The database is never written.
#pragma once
#include <string>
#include <string_view>

#include "state.h"

namespace numshear {

// The name with its extension replaced, or extension appended when the name
// has none among its last four characters.
std::string ReplaceExtension(std::string_view name, std::string_view extension);

// Banner, the database name from the command tail or the prompt, header and
// module names; afterwards the database is open as files 1 and 3. Ends the
// program when the answer at the prompt is empty.
void OpenDatabase(Numshear& state);

// Back to the first entry of the symbol list for module m.
void StartModulePass(Numshear& state, int module);
// The next removable label of module m, upper case and trimmed; false once
// the pass is exhausted.
bool NextLabel(Numshear& state, int module, std::string& label);

}  // namespace numshear
