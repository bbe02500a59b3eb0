// The object database (.ODB) that NUMSHEAR reads (objectdb/ holds its
// layout): made piece by piece and written under a new name that takes the
// database's once it is complete.
#pragma once
#include <string>

#include "state.h"

namespace basxref {

// The whole file in memory.
std::string BuildDatabase(const Basxref& state);

// Writes the database under state.databaseName through a new name; stops
// the program with a message naming the file when that fails, leaving any
// older database as it was.
void WriteDatabase(const Basxref& state);

}  // namespace basxref
