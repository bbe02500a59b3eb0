// LITMOVER's run: the pass over the source, the report, and the second pass
// with a larger table.
#pragma once
#include <cstdint>
#include <string>

#include "state.h"

namespace litmover {

// A number in the report's 6-character column (wider numbers whole).
std::string ReportNumber(int32_t number);

// One pass: table, scan, object module, include file, report.
void RunPass(State& state);

// The whole program after StartProgram: banner, arguments, one or two
// passes, exit code.
[[noreturn]] void Run(State& state);

}  // namespace litmover
