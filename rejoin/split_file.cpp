#include "split_file.h"

#include <string>

#include "common/errors.h"
#include "common/files.h"

namespace rejoin {

int16_t RecordLineNumber(std::string_view record) {
  size_t at = 0;
  while (at < record.size() && record[at] == ' ') ++at;
  const bool negative = at < record.size() && record[at] == '-';
  if (negative) ++at;
  uint16_t value = 0;
  for (; at < record.size() && record[at] >= '0' && record[at] <= '9'; ++at)
    value = static_cast<uint16_t>(value * 10 + (record[at] - '0'));
  if (negative) value = static_cast<uint16_t>(0u - value);
  return static_cast<int16_t>(value);
}

void ParseSplitRecord(std::string_view record, MergeState& state) {
  state.splitRecordNumber = RecordLineNumber(record);
  const size_t open = record.find('"');
  state.splitQuotePos = open == std::string_view::npos ? 0 : static_cast<int32_t>(open + 1);
  if (state.splitQuotePos != 0) {
    const size_t close = record.find('"', open + 1);
    state.splitText = record.substr(open + 1, close == std::string_view::npos ? close : close - open - 1);
  } else {
    // The character after the ":" is the separating blank, not text.
    const size_t colon = record.find(':');
    const size_t from = colon == std::string_view::npos ? 1 : colon + 2;
    state.splitText = from < record.size() ? record.substr(from) : std::string_view();
  }
}

bool ReadFailed(MergeState& state, int file, int16_t error) {
  if (error == 0 || error == kInputPastEnd) return false;
  if (state.readError == 0) {
    state.readError = error;
    state.readFile = file;
  }
  return true;
}

void ReadSplitRecord(MergeState& state) {
  state.splitText = {};
  state.splitRecordNumber = 0;
  state.splitQuotePos = 0;
  std::string& record = state.splitLine;
  // AtEnd is not asked before every record: ReadLine gives the empty text
  // with "Input past end" exactly where AtEnd would be true. Any other
  // failure (a line too long, a failed read) has lost a record.
  for (;;) {
    dos::ReadLine(kSplitFile, record);
    const int16_t error = dos::LastError();
    if (error == kInputPastEnd && record.empty()) return;
    if (ReadFailed(state, kSplitFile, error)) return;
    if (!record.empty()) break;
  }
  ParseSplitRecord(record, state);
}

}  // namespace rejoin
