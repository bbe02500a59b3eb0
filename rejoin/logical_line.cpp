#include "logical_line.h"

#include <string_view>

#include "common/errors.h"
#include "common/files.h"

namespace rejoin {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// The next physical line, appended to the logical line as it is read.
void AppendPhysicalLine(MergeState& state) {
  state.sourceReadFrom = dos::FilePosition(kSourceFile);
  state.line.append(dos::ReadLineView(kSourceFile));
  const int16_t error = dos::LastError();
  if (error == 0) return;
  if (error == dos::kInputPastEnd) {
    state.sourceEnded = true;
  } else {
    ReadFailed(state, kSourceFile, error);
  }
}

}  // namespace

void ReadLogicalLine(MergeState& state) {
  state.merged.clear();
  state.lineFrom = 0;
  state.line.clear();
  AppendPhysicalLine(state);
  while (!state.line.empty() && state.line.back() == '_') {
    state.line.append(kLineEnd);
    // A continuation at the end of the text goes on into an empty line;
    // reading on would deliver what follows a Ctrl-Z.
    if (state.sourceEnded || state.readError != 0) break;
    AppendPhysicalLine(state);
  }
}

}  // namespace rejoin
