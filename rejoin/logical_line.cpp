#include "logical_line.h"

#include "common/files.h"

namespace rejoin {

void ReadLogicalLine(MergeState& state) {
  state.line = dos::ReadLine(kSourceFile);
  while (!state.line.empty() && state.line.back() == '_') {
    state.line += "\r\n";
    state.line += dos::ReadLine(kSourceFile);
  }
}

}  // namespace rejoin
