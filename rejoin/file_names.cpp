#include "file_names.h"

#include <string_view>

namespace rejoin {

void MakeFileNames(MergeState& state) {
  // The extension is looked for in the last component only, so that a
  // directory such as ..\ or SRC.OLD\ keeps its dots; within the component
  // the first "." counts.
  const std::string& name = state.sourceName;
  const size_t last = name.find_last_of("\\/:");
  const size_t from = last == std::string::npos ? 0 : last + 1;
  const size_t dot = name.find('.', from);
  if (dot != std::string::npos) {
    const std::string stem = name.substr(0, dot + 1);
    state.splitName = stem + "SPL";
    state.mergedName = stem + "TRN";
  } else {
    state.splitName = name + ".SPL";
    state.mergedName = name + ".TRN";
    state.sourceName += ".BAS";
  }
}

}  // namespace rejoin
