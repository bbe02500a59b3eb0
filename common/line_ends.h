// Bit maps of the line-end bytes (CR and LF) of a text, 64 bytes to a word:
// made once for each piece read ahead, so that finding where a line ends is
// a bit search. Internal to common/.
#pragma once
#include <cstddef>
#include <cstdint>

namespace dos::line_ends {

// Portable uses what every x86-64 (or any) processor has; Best also uses
// wider instructions where the processor running the program has them.
enum class Way { Best, Portable };

// For the first count words: ends[i] gets bit j set where bytes[64 * i + j]
// is a CR or an LF, and pairs[i] where it is a CR with an LF right after it
// (bit 63 of the last word is left to the caller, as its LF lies beyond).
void MarkWords(const char* bytes, size_t count, uint64_t* ends, uint64_t* pairs, Way way = Way::Best);

}  // namespace dos::line_ends
