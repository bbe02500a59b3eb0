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
// A module's name as the database beside it records it: relative to the
// database's folder, so that NUMSHEAR finds the module from any folder
// ("src/MAIN.BAS" beside "src/MAIN.ODB" is "MAIN.BAS", "lib/X.BAS" is
// "../lib/X.BAS"). A name that cannot be made relative by its text alone
// (rooted, on a drive, or with ".." where the folder has more) stays as
// given.
std::string NameBesideDatabase(std::string_view module, std::string_view database);

}  // namespace basxref
