#include "file_names.h"

#include "common/text.h"

namespace rejoin {

void MakeFileNames(MergeState& state) {
  const int32_t dot = dos::FindText(1, state.sourceName, ".");
  if (dot != 0) {
    // The first "." anywhere, even in a directory part such as ..\PROG.
    const std::string stem = dos::LeftText(state.sourceName, dot);
    state.splitName = stem + "SPL";
    state.mergedName = stem + "TRN";
  } else {
    state.splitName = state.sourceName + ".SPL";
    state.mergedName = state.sourceName + ".TRN";
    state.sourceName += ".BAS";
  }
}

}  // namespace rejoin
