#include "split_file.h"

#include <algorithm>
#include <string>

#include "common/errors.h"
#include "common/files.h"

namespace rejoin {

namespace {

// The record's number from its start; at ends behind the digits. No quote
// or colon can stand in front of that, so the rest is searched from there.
int16_t ParseLineNumber(std::string_view record, size_t& at) {
  at = 0;
  while (at < record.size() && record[at] == ' ') ++at;
  const bool negative = at < record.size() && record[at] == '-';
  if (negative) ++at;
  // Wider arithmetic wraps the same way modulo 65536; the value is cut once.
  uint32_t value = 0;
  for (; at < record.size(); ++at) {
    const unsigned digit = static_cast<unsigned char>(record[at]) - unsigned{'0'};
    if (digit > 9) break;
    value = value * 10 + digit;
  }
  if (negative) value = 0u - value;
  return static_cast<int16_t>(static_cast<uint16_t>(value));
}

// A comment may hold a double quote: a record whose ":" stands in front of
// its first quote and whose text starts with the comment's own apostrophe
// or REM is a comment record all the same.
bool IsCommentWithQuote(std::string_view record, size_t colon) {
  if (colon == std::string_view::npos || colon + 2 >= record.size()) return false;
  const std::string_view text = record.substr(colon + 2);
  if (text[0] == '\'') return true;
  return text.size() >= 3 && (text[0] | 0x20) == 'r' && (text[1] | 0x20) == 'e' && (text[2] | 0x20) == 'm';
}

}  // namespace

int16_t RecordLineNumber(std::string_view record) {
  size_t at = 0;
  return ParseLineNumber(record, at);
}

void ParseSplitRecord(std::string_view record, MergeState& state) {
  size_t at = 0;
  state.splitRecordNumber = ParseLineNumber(record, at);
  state.splitRefused = false;
  // The quote of a string record comes right after the number and its
  // blank: a plain loop reaches it sooner than a search call.
  size_t open = at;
  size_t colon = std::string_view::npos;
  while (open < record.size() && record[open] != '"') {
    if (record[open] == ':' && colon == std::string_view::npos) colon = open;
    ++open;
  }
  if (open < record.size() && !IsCommentWithQuote(record, colon)) {
    state.splitQuotePos = static_cast<int32_t>(open + 1);
    const size_t close = std::min(record.find('"', open + 1), record.size());
    state.splitText = record.substr(open + 1, close - open - 1);
    // A quote behind the closing one: the text itself held a quote, and a
    // BASIC literal cannot take it.
    state.splitRefused = close + 1 < record.size() && record.find('"', close + 1) != std::string_view::npos;
    return;
  }
  state.splitQuotePos = 0;
  // The character after the ":" is the separating blank, not text.
  if (colon == std::string_view::npos) colon = record.find(':', at);
  const size_t from = colon == std::string_view::npos ? 1 : colon + 2;
  state.splitText = from < record.size() ? record.substr(from) : std::string_view();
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
    state.splitReadFrom = dos::FilePosition(kSplitFile);
    record = dos::ReadLineView(kSplitFile);
    const int16_t error = dos::LastError();
    if (error != 0) {
      if (error == kInputPastEnd && record.empty()) return;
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
