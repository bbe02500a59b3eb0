// The page that -h, --help and /? show.
#pragma once
#include <string>

namespace litmover {

// Includes where LMKRNL.OBJ, which every link needs, is on this machine.
std::string HelpPage();

}  // namespace litmover
