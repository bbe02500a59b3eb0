// The object database (.ODB) that NUMSHEAR reads: made piece by piece
// through a little-endian byte writer and written under a new name that
// takes the database's once it is complete. docs/basxref.md gives the
// layout.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "program.h"

namespace basxref {

constexpr int16_t kKindLabel = 4;          // a line label in a module's own file
constexpr int16_t kKindProcedure = 5;      // SUB, FUNCTION, DEF FN
constexpr int16_t kKindConstant = 6;       // a name that CONST defines
constexpr int16_t kKindName = 7;           // any other name
constexpr int16_t kKindIncludedLabel = 8;  // a line label in an include file

constexpr size_t kHeaderSize = 48;
constexpr size_t kRecordSize = 58;
constexpr int16_t kFormatVersion = 1;

// The module name as a field of the name list, quoted when it must be;
// false when no field can hold it (a double quote together with a comma,
// a line end or a leading blank or quote).
bool ModuleNameField(std::string_view name, std::string& field);

// The whole file in memory.
std::string BuildDatabase(const Basxref& state);

// Writes the database under state.databaseName through a new name; stops
// the program with a message naming the file when that fails, leaving any
// older database as it was.
void WriteDatabase(const Basxref& state);

}  // namespace basxref
