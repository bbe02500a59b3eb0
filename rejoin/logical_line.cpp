#include "logical_line.h"

#include "common/errors.h"
#include "common/files.h"

namespace rejoin {

void ReadLogicalLine(MergeState& state) {
  state.merged.clear();
  state.lineFrom = 0;
  dos::ReadLine(kSourceFile, state.line);
  if (dos::LastError() == kInputPastEnd) state.sourceEnded = true;
  while (!state.line.empty() && state.line.back() == '_') {
    state.line += "\r\n";
    // A continuation at the end of the text goes on into an empty line;
    // reading on would deliver what follows a Ctrl-Z.
    if (state.sourceEnded) break;
    dos::ReadLine(kSourceFile, state.physicalLine);
    if (dos::LastError() == kInputPastEnd) state.sourceEnded = true;
    state.line += state.physicalLine;
  }
}

}  // namespace rejoin
