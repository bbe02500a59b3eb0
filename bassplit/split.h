// BASSPLIT's run: banner, the name, the source and the new split file, one
// pass over the source that writes the records of every line, the split
// file put in place, and the report.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "line_texts.h"
#include "placement.h"
#include "source_line.h"

#include "state.h"

namespace bassplit {

enum class SplitOutcome {
  Split,        // every line was read and its records written
  NotText,      // the source holds a NUL byte (in state.nulLine)
  ReadFailed,   // a line of the source could not be read (error)
  WriteFailed,  // the split file did not take its records (error)
};

// What the pass does with the planned records of a line: 0, or the error
// of a write that failed.
using LineSink = std::function<int16_t(const SourceLine&, const std::vector<LineText>&, const LinePlan&)>;

// The pass over the source, open as file 1: every line's records planned,
// counted in state and handed to sink.
SplitOutcome PassOverSource(Bassplit& state, int16_t& error, const LineSink& sink);

// The pass, the source open as file 1 and the new split file as file 2.
SplitOutcome SplitSource(Bassplit& state, int16_t& error);

// The report on standard output, head in front of its first line; on
// standard error the text that a Ctrl-Z kept from the file written (it
// ends the run with 1).
void ReportSplit(Bassplit& state, const std::string& head);

// The whole program; state.exitCode is what it ends with.
void RunBassplit(Bassplit& state);

}  // namespace bassplit
