#include "logical_line.h"

#include "common/files.h"

namespace rejoin {

void ReadLogicalLine(MergeState& state) {
  state.merged.clear();
  state.lineFrom = 0;
  dos::ReadLine(kSourceFile, state.line);
  while (!state.line.empty() && state.line.back() == '_') {
    state.line += "\r\n";
    dos::ReadLine(kSourceFile, state.physicalLine);
    state.line += state.physicalLine;
  }
}

}  // namespace rejoin
