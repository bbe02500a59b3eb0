#include "split_file.h"

#include <string>

#include "common/files.h"
#include "common/text.h"

namespace rejoin {

namespace {
// MidText's view: from a 1-based start, count bytes (-1: the rest), "" past
// the end.
std::string_view Rest(std::string_view text, int32_t start, int32_t count) {
  if (start < 1 || static_cast<size_t>(start) > text.size()) return {};
  return text.substr(static_cast<size_t>(start - 1),
                     count < 0 ? std::string_view::npos : static_cast<size_t>(count));
}
}  // namespace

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
  state.splitQuotePos = dos::FindText(1, record, "\"");
  // Texts are assigned in place: a split file has a record for nearly every
  // literal, and the text's buffer is reused from record to record.
  if (state.splitQuotePos != 0) {
    const int32_t open = state.splitQuotePos;
    const int32_t close = dos::FindText(open + 1, record, "\"");
    state.splitText.assign(Rest(record, open + 1, close != 0 ? close - open - 1 : -1));
  } else {
    // The character after the ":" is the separating blank, not text.
    const int32_t colon = dos::FindText(1, record, ":");
    state.splitText.assign(Rest(record, colon != 0 ? colon + 2 : 2, -1));
  }
}

void ReadSplitRecord(MergeState& state) {
  state.splitText.clear();
  state.splitRecordNumber = 0;
  state.splitQuotePos = 0;
  std::string& record = state.splitLine;
  do {
    if (dos::AtEnd(kSplitFile)) return;
    dos::ReadLine(kSplitFile, record);
  } while (record.empty());
  ParseSplitRecord(record, state);
}

}  // namespace rejoin
