// File names as BASXREF completes them: the default extension of a module
// and of a module list, and the database name made from the program's.
#pragma once
#include <string>
#include <string_view>

namespace basxref {

// True when the last component of the name has a dot ("PROG." counts).
bool HasExtension(std::string_view name);
// The name, with extension appended when it has none.
std::string WithDefaultExtension(std::string_view name, std::string_view extension);
// The name with the extension of its last component replaced, or appended.
std::string ReplaceExtension(std::string_view name, std::string_view extension);

}  // namespace basxref
