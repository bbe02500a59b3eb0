// Whether a target is due: its existence, the "/A" switch, and the dates of
// its dependents, found in the current directory or along INCLUDE or LIB.
// "/D" shows the dates as they are compared.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/files.h"
#include "state.h"

namespace prjmaint {

// Year - 1900, month, day, hour, minute, second: compared field by field.
using FileStamp = std::array<int16_t, 6>;

// Passes over the lines that are not target lines (reading an inline block
// of a target that is not due) and tells whether the target is due.
bool EvaluateTarget(MakeState& state, std::string& line);

// The date of the first file that matches the name; with "/D" also the
// date line for it.
FileStamp ReadFileStamp(const MakeState& state, std::string_view name);

// Found in the current directory or along INCLUDE (.BI .BAS .H .INC) or LIB
// (.LIB .OBJ .QLB); fullName is the name under which it was found and entry
// what a search for its date under that name gives.
bool FindDependent(std::string_view name, std::string& fullName, dos::DosStamp& entry);

// 5 -> "05", 91 -> "91", 100 -> "00".
std::string TwoDigits(int number);

}  // namespace prjmaint
