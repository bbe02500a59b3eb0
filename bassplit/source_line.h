// Logical lines of the source, counted as REJOIN counts them: a physical
// line ending in "_" goes on in the next one, with the CR LF between them
// kept inside the logical line; empty lines count.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "state.h"

namespace bassplit {

struct SourceLine {
  std::string text;
  // Where each physical line starts in text. A continuation at the end of
  // the source goes on into an empty line that is not in the file.
  std::vector<size_t> partStarts;
  int32_t number = 0;         // the logical line
  int32_t firstPhysical = 0;  // the physical line of its first part
  bool hasLineFeed = false;   // an LF inside a physical line
  std::string physicalLine;   // a continuing physical line, kept for its storage

  // End of a physical part: where its CR LF stands, or the end of the text.
  size_t PartEnd(size_t part) const {
    return part + 1 < partStarts.size() ? partStarts[part + 1] - 2 : text.size();
  }
};

// Physical line and column (both from 1) of an index into a logical line.
struct SourcePlace {
  int32_t line = 0;
  int32_t column = 0;
};
SourcePlace PlaceOf(const SourceLine& line, size_t index);

// The next logical line into line. Returns 0, or the error of a read that
// failed before the end of the data; a NUL byte anywhere gives kNulInSource.
// The caller tests first that the source is not at its end.
constexpr int16_t kNulInSource = -1;
int16_t ReadLogicalLine(Bassplit& state, SourceLine& line);

// Sets hasLineFeed from the text.
void NoteLineFeeds(SourceLine& line);

// True when the source has nothing more to read.
bool SourceAtEnd(Bassplit& state);

}  // namespace bassplit
