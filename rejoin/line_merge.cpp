#include "line_merge.h"

#include "common/text.h"

namespace rejoin {

namespace {
size_t Index(int32_t position) { return static_cast<size_t>(position - 1); }
int32_t Length(const std::string& text) { return static_cast<int32_t>(text.size()); }
}  // namespace

bool ApplyStringRecord(MergeState& state) {
  std::string& line = state.line;
  const int32_t open = dos::FindText(state.searchPos + 1, line, "\"");
  if (open == 0) return false;
  int32_t close = dos::FindText(open + 1, line, "\"");
  if (close == 0) close = Length(line) + 1;
  const int32_t oldLength = close - open - 1;
  line.replace(Index(open + 1), static_cast<size_t>(oldLength), state.splitText);
  state.lengthChange += Length(state.splitText) - oldLength;
  state.searchPos = open + Length(state.splitText) + 1;
  return true;
}

bool ApplyCommentRecord(MergeState& state) {
  const int32_t start = FindCommentStart(state);
  if (start == 0) return false;
  state.line.resize(Index(start));
  state.line += state.splitText;
  return true;
}

int32_t FindCommentStart(MergeState& state) {
  if (state.searchPos == 0) state.searchPos = 1;
  const int32_t apostrophe = dos::FindText(state.searchPos, state.line, "'");
  if (apostrophe != 0) return apostrophe;
  return dos::FindText(state.searchPos, dos::UpperCase(state.line), "REM");
}

void RealignComment(MergeState& state) {
  const int32_t start = FindCommentStart(state);
  if (start == 0) return;
  std::string& line = state.line;
  if (state.lengthChange < 0) {
    line.insert(Index(start), static_cast<size_t>(-static_cast<int64_t>(state.lengthChange)), ' ');
    return;
  }
  int32_t first = start;  // the first blank to go
  while (start - first < state.lengthChange && first > 1 && line[Index(first - 1)] == ' ') --first;
  line.erase(Index(first), static_cast<size_t>(start - first));
}

}  // namespace rejoin
