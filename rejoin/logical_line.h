// Logical lines of the source: a physical line ending in "_" goes on in the
// next one. The CR LF between them stays inside the logical line, so writing
// it with one line end gives back the same physical lines.
#pragma once
#include "state.h"

namespace rejoin {

// The next logical line of the source into line, nothing of it merged yet.
void ReadLogicalLine(MergeState& state);

}  // namespace rejoin
