/*
 * Reads the source as logical lines and maps an index in one back to its physical line and column.
 * ReadLogicalLine joins the physical parts and notes their starts in partStarts, which PlaceOf
 * searches later. The line counters and sourceReadFrom in Bassplit move on with each read, so
 * lines can only be taken in order.
 */
#include "source_line.h"

#include <algorithm>
#include <cstring>

#include "common/errors.h"
#include "common/files.h"

namespace bassplit {

namespace {

int16_t ReadPhysicalLine(Bassplit& state, std::string& into) {
  // Noted before the read, as the search for a Ctrl-Z later starts where the read that met the end
  // began.
  state.sourceReadFrom = dos::FilePosition(kSourceFile);
  dos::ReadLine(kSourceFile, into);
  const int16_t error = dos::LastError();
  ++state.physicalLines;
  if (error == dos::kInputPastEnd) {
    state.sourceEnded = true;
    return 0;
  }
  return error;
}

}  // namespace

SourcePlace PlaceOf(const SourceLine& line, size_t index) {
  const auto after = std::upper_bound(line.partStarts.begin(), line.partStarts.end(), index);
  const size_t part = static_cast<size_t>(after - line.partStarts.begin()) - 1;
  return {line.firstPhysical + static_cast<int32_t>(part),
          static_cast<int32_t>(index - line.partStarts[part] + 1)};
}

void NoteLineFeeds(SourceLine& line) {
  // CR LF stands only between the physical lines; any other LF is text.
  line.hasLineFeed = false;
  const char* const begin = line.text.data();
  const char* const end = begin + line.text.size();
  for (const char* at = begin; (at = static_cast<const char*>(std::memchr(at, '\n', end - at))) != nullptr; ++at) {
    if (at == begin || at[-1] != '\r') {
      line.hasLineFeed = true;
      return;
    }
  }
}

bool SourceAtEnd(Bassplit& state) {
  // Returning here keeps sourceReadFrom at the read that met the end.
  if (state.sourceEnded) return true;
  state.sourceReadFrom = dos::FilePosition(kSourceFile);
  return dos::AtEnd(kSourceFile);
}

int16_t ReadLogicalLine(Bassplit& state, SourceLine& line) {
  line.partStarts.assign(1, 0);
  line.firstPhysical = state.physicalLines + 1;
  line.number = ++state.logicalLines;
  int16_t error = ReadPhysicalLine(state, line.text);
  std::string& part = line.physicalLine;
  while (error == 0 && !line.text.empty() && line.text.back() == '_') {
    line.text += "\r\n";
    // The start lies behind the CR LF; PartEnd relies on those two characters.
    line.partStarts.push_back(line.text.size());
    // A continuation at the end of the text goes on into an empty line, as
    // in REJOIN; reading on would deliver what follows a Ctrl-Z.
    if (state.sourceEnded) break;
    error = ReadPhysicalLine(state, part);
    line.text += part;
  }
  if (error != 0) return error;
  if (std::memchr(line.text.data(), '\0', line.text.size()) != nullptr) return kNulInSource;
  NoteLineFeeds(line);
  return 0;
}

}  // namespace bassplit
