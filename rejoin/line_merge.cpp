// Putting one split record's text into REJOIN's current logical line.
//   ApplyStringRecord   the next literal's text becomes the record's
//   ApplyCommentRecord  the comment, to the end of the line, becomes the record's
//   FindCommentStart    where that comment starts (splitfile's search, on the
//                       line as merged so far and the rest as read)
//   RealignComment      blanks in front of the comment, after a length change
//   MergedLine, JoinMergedLine   the line as merged so far
#include "line_merge.h"

#include <string_view>

#include "splitfile/split_record.h"

namespace rejoin {

namespace {

constexpr size_t kNone = std::string::npos;

size_t Index(int32_t position) { return static_cast<size_t>(position - 1); }
int32_t Position(size_t index) { return static_cast<int32_t>(index + 1); }
int32_t Length(std::string_view text) { return static_cast<int32_t>(text.size()); }

int32_t LineLength(const MergeState& state) {
  return static_cast<int32_t>(state.merged.size() + (state.line.size() - state.lineFrom));
}

// FindText on the merged line for one character: the position of ch at or
// after start, 0 when there is none (and for a start of 0).
int32_t FindInLine(const MergeState& state, int32_t start, char ch) {
  if (start <= 0) return 0;
  const size_t head = state.merged.size();
  size_t at = Index(start);
  if (at < head) {
    const size_t found = state.merged.find(ch, at);
    if (found != kNone) return Position(found);
    at = head;
  }
  const size_t found = state.line.find(ch, state.lineFrom + (at - head));
  return found == kNone ? 0 : Position(head + (found - state.lineFrom));
}

// ApplyStringRecord when the search starts inside the merged part (only
// after a comment record): the literal may lie in either part.
bool ApplyStringRecordInMerged(MergeState& state) {
  const int32_t open = FindInLine(state, state.searchPos + 1, '"');
  if (open == 0) return false;
  int32_t close = FindInLine(state, open + 1, '"');
  if (close == 0) close = LineLength(state) + 1;
  const int32_t oldLength = close - open - 1;
  const size_t head = state.merged.size();
  // A refused text is passed over: the literal keeps its own.
  const int32_t newLength = state.splitRefused ? oldLength : Length(state.splitText);
  if (Index(open) >= head) {
    const size_t quote = state.lineFrom + (Index(open) - head);
    state.merged.append(state.line, state.lineFrom, quote + 1 - state.lineFrom);
    if (!state.splitRefused) state.merged += state.splitText;
    state.lineFrom = quote + 1 + (state.splitRefused ? 0 : static_cast<size_t>(oldLength));
  } else {
    JoinMergedLine(state);
    if (!state.splitRefused)
      state.merged.replace(Index(open + 1), static_cast<size_t>(oldLength), state.splitText);
  }
  state.lengthChange += newLength - oldLength;
  state.searchPos = open + newLength + 1;
  return true;
}

}  // namespace

std::string MergedLine(const MergeState& state) {
  std::string whole = state.merged;
  whole.append(state.line, state.lineFrom);
  return whole;
}

void JoinMergedLine(MergeState& state) {
  state.merged.append(state.line, state.lineFrom);
  state.lineFrom = state.line.size();
}

bool ApplyStringRecord(MergeState& state) {
  const size_t head = state.merged.size();
  const size_t from = static_cast<size_t>(state.searchPos);  // the index of searchPos + 1
  if (from < head) return ApplyStringRecordInMerged(state);
  // The usual case: searched from behind the merged part, so the literal lies
  // in what is left of line. The line up to the opening quote is taken, then
  // the new text; the old text is skipped.
  const std::string_view rest = std::string_view(state.line).substr(state.lineFrom);
  const size_t open = splitfile::RejoinLiteralOpen(rest, from - head);
  if (open == kNone) return false;
  size_t close = splitfile::RejoinLiteralClose(rest, open);
  if (close == kNone) close = rest.size();
  // A refused text is passed over: the literal keeps its own.
  const std::string_view text = state.splitRefused ? rest.substr(open + 1, close - open - 1) : state.splitText;
  state.merged.append(rest.data(), open + 1);
  state.merged.append(text);
  state.lineFrom += close;
  const int32_t oldLength = static_cast<int32_t>(close - open - 1);
  state.lengthChange += Length(text) - oldLength;
  state.searchPos = Position(head + open) + Length(text) + 1;
  return true;
}

bool ApplyCommentRecord(MergeState& state) {
  const int32_t start = FindCommentStart(state);
  if (start == 0) return false;
  const size_t keep = Index(start);  // the characters in front of the comment
  const size_t head = state.merged.size();
  if (keep >= head) {
    state.merged.append(state.line, state.lineFrom, keep - head);
  } else {
    state.merged.resize(keep);
  }
  state.merged += state.splitText;
  state.lineFrom = state.line.size();
  return true;
}

int32_t FindCommentStart(MergeState& state) {
  if (state.searchPos == 0) state.searchPos = 1;
  const size_t at = Index(state.searchPos);
  if (at < state.merged.size()) {
    // Searched from inside the merged part (only after a comment record).
    JoinMergedLine(state);
    const size_t start = splitfile::RejoinCommentStart(state.merged, static_cast<size_t>(state.searchPos));
    return start == kNone ? 0 : Position(start);
  }
  // The usual case: all of it lies in what is left of line.
  const size_t head = state.merged.size();
  const std::string_view rest = std::string_view(state.line).substr(state.lineFrom);
  const size_t start = splitfile::RejoinCommentStart(rest, at - head + 1);
  return start == kNone ? 0 : Position(head + start);
}

void RealignComment(MergeState& state) {
  const int32_t start = FindCommentStart(state);
  if (start == 0) return;
  JoinMergedLine(state);
  std::string& line = state.merged;
  if (state.lengthChange < 0) {
    line.insert(Index(start), static_cast<size_t>(-static_cast<int64_t>(state.lengthChange)), ' ');
    return;
  }
  int32_t first = start;  // the first blank to go
  while (start - first < state.lengthChange && first > 1 && line[Index(first - 1)] == ' ') --first;
  line.erase(Index(first), static_cast<size_t>(start - first));
}

}  // namespace rejoin
