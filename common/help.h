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

// "<program> (qbtools) <version>": the line that --version prints.
std::string_view SuiteVersion();

}  // namespace dos
