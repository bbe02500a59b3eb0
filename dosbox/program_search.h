// Where the file is that a program name stands for: .COM, .EXE and .BAT are
// tried in this order for a name without extension, as DOS tries them; and
// what the first word of a line for DOSBox's command processor is. DOSRUN
// uses it, and so does PRJMAINT for a line it hands to COMSPEC=dosrun.
#pragma once
#include <string>
#include <string_view>

namespace dos {

// The DOS name of the file: a name with a folder or drive is looked for
// there alone; any other in the current folder, then, when alongPath is set,
// in each folder of PATH. "" when there is none.
std::string FindProgramFile(std::string_view name, bool alongPath);

// True for the first word of a command line that DOSBox's command processor
// takes as one of its own commands (COPY, DEL, ...) or finds on its drive
// Z: (MOUNT, ...), before any file; a change of drive ("A:") too.
bool IsInternalCommand(std::string_view word);

// The first word of a command line: after blanks and "@", up to a blank or
// a redirection.
std::string FirstCommandWord(std::string_view line);

// A file of that name (as given) is in a folder of this host's PATH, which
// DOSBox does not search.
bool IsOnHostPath(std::string_view word);

// The extension of the last component with its dot, in upper case, or "".
std::string ExtensionOf(std::string_view name);

}  // namespace dos
