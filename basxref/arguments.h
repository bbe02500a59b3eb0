// The command tail: the program, its other modules, module lists (@LIST)
// and the switch /L; and the reading of a module list.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "state.h"

namespace basxref {

// True for a line of a module list that names a file and nothing else.
bool IsPlainFileName(std::string_view line);

// Fills databaseName, moduleNames (the main module first, each once) and
// listing from the words; stops the program on a word or list it cannot use.
void TakeArguments(Basxref& state, const std::vector<std::string>& words);

}  // namespace basxref
