/*
 * Reads the earlier split file in step with the new pieces and keeps the verdict in the state,
 * from opening through each piece to the final check, which closes the file.
 */
#include "earlier_split.h"

#include <string>

#include "common/errors.h"
#include "common/files.h"

namespace bassplit {

bool OpenEarlierSplit(Bassplit& state) {
  dos::OpenFile(state.splitName, kEarlierSplitFile, dos::OpenMode::Input);
  if (dos::LastError() != 0) return false;
  state.comparing = true;
  state.earlierDiffers = false;
  state.earlierError = 0;
  return true;
}

void CompareWithEarlier(Bassplit& state, std::string_view piece) {
  if (!state.comparing || state.earlierDiffers || piece.empty()) return;
  std::string earlier(piece.size(), '\0');
  dos::ReadBytes(kEarlierSplitFile, earlier);
  const int16_t error = dos::LastError();
  if (error == dos::kInputPastEnd) {
    state.earlierDiffers = true;  // the earlier file is shorter
  } else if (error != 0) {
    // Also counted as a difference, so no later piece is read after a failure.
    state.earlierError = error;
    state.earlierDiffers = true;
  } else if (earlier != piece) {
    state.earlierDiffers = true;
  }
}

bool EarlierMatches(Bassplit& state) {
  if (!state.comparing) return false;
  // Equal pieces may be just the front of a longer file: after 10 equal bytes of 12 the position
  // is 11, not past 12.
  const bool same = !state.earlierDiffers &&
                    dos::FilePosition(kEarlierSplitFile) > dos::FileLength(kEarlierSplitFile);
  if (!state.earlierDiffers && dos::LastError() != 0) state.earlierError = dos::LastError();
  dos::CloseFile({kEarlierSplitFile});
  state.comparing = false;
  return same && state.earlierError == 0;
}

}  // namespace bassplit
