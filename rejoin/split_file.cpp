#include "split_file.h"

#include "common/errors.h"
#include "common/files.h"
#include "splitfile/split_record.h"

namespace rejoin {

void ParseSplitRecord(std::string_view record, MergeState& state) {
  const splitfile::ParsedRecord parsed = splitfile::ParseRecord(record);
  state.splitRecordNumber = static_cast<int16_t>(parsed.record.number);
  state.splitQuotePos = parsed.quotePos;
  state.splitText = parsed.record.text;
  state.splitRefused = parsed.refused;
}

bool ReadFailed(MergeState& state, int file, int16_t error) {
  if (!dos::IsReadFailure(error)) return false;
  if (state.readError == 0) {
    state.readError = error;
    state.readFile = file;
  }
  return true;
}

void ReadSplitRecord(MergeState& state) {
  if (state.splitHasRecord) state.previousRecordNumber = state.splitRecordNumber;
  state.splitHasRecord = false;
  state.splitText = {};
  state.splitRecordNumber = 0;
  state.splitQuotePos = 0;
  state.splitRefused = false;
  // AtEnd is not asked before every record: a read gives the empty text
  // with "Input past end" exactly where AtEnd would be true. Any other
  // failure (a line too long, a failed read) has lost a record.
  std::string_view record;
  for (;;) {
    if (state.fromPo) {
      // Records made in memory: none is empty, and none can fail to read.
      if (state.nextRecord == state.records.size()) return;
      record = state.records[state.nextRecord++];
      ++state.splitLines;
      break;
    }
    state.splitReadFrom = dos::FilePosition(kSplitFile);
    record = dos::ReadLineView(kSplitFile);
    const int16_t error = dos::LastError();
    if (error != 0) {
      if (error == dos::kInputPastEnd && record.empty()) return;
      if (ReadFailed(state, kSplitFile, error)) return;
    }
    ++state.splitLines;
    if (!record.empty()) break;
  }
  state.splitHasRecord = true;
  state.splitRecordLine = state.splitLines;
  ParseSplitRecord(record, state);
}

void KeepSplitRecord(MergeState& state) {
  if (state.splitText.data() == state.splitKept.data()) return;  // kept already
  state.splitKept.assign(state.splitText);
  state.splitText = state.splitKept;
}

}  // namespace rejoin
