// A logical line built by hand, its physical lines joined with CR LF.
#pragma once
#include <string>

#include "source_line.h"

namespace bassplit {

inline SourceLine MakeLine(const std::string& text, int32_t number = 1, int32_t firstPhysical = 1) {
  SourceLine line;
  line.text = text;
  line.number = number;
  line.firstPhysical = firstPhysical;
  line.partStarts.assign(1, 0);
  for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2))
    line.partStarts.push_back(at + 2);
  NoteLineFeeds(line);
  return line;
}

}  // namespace bassplit
