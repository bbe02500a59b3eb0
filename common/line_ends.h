// Bit maps of the line ends of a text, 64 bytes to a word: made once for
// each piece read ahead, so that finding where a line ends is a bit search.
// Internal to common/.
#pragma once
#include <cstddef>
#include <cstdint>

namespace dos::line_ends {

// Portable uses what every x86-64 (or any) processor has; Best also uses
// wider instructions where the processor running the program has them.
enum class Way { Best, Portable };

// Marks bytes[0, size) in size / 64 + 1 words each: lasts gets bit i (of
// word i / 64) set where byte i is the last byte of a line end, an LF or a
// CR with no LF after it (a CR at the very end counts as one: what follows
// it is not known here), and pairLasts where byte i is the LF of a CR LF
// pair. True when the bytes hold a Ctrl-Z.
bool MarkLineEnds(const char* bytes, size_t size, uint64_t* lasts, uint64_t* pairLasts, Way way = Way::Best);

}  // namespace dos::line_ends
