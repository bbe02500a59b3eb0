// What a user of this host types to learn about a program: -h, --help or /?
// for its usage page, --version for its version. Only these exact words as
// the whole command line count; anything else is left to the program.
#pragma once
#include <string_view>

namespace dos {

// When the command line is one of the requests above, prints the usage page
// (or the version line) on standard output and ends the program with 0;
// otherwise returns.
void AnswerHelpRequest(std::string_view program, std::string_view usagePage);

// The suite's version ("1.1.0"); --version prints "<program> (qbtools) "
// followed by it.
std::string_view SuiteVersion();

// The host path of a file that ships with the programs (LMKRNL.OBJ): beside
// the program in a build tree, else in share/qbtools of the installation
// the program runs from, else where the build would install it.
std::string SuiteDataFile(std::string_view name);

}  // namespace dos
