/*
 * Finds the first Ctrl-Z, from a given byte on, that has some other byte behind it, reading the
 * file in pieces; Ctrl-Zs that merely end the file give 0.
 */
#include "text_end.h"

#include <algorithm>
#include <string>

#include "common/errors.h"
#include "common/files.h"

namespace bassplit {

namespace {

constexpr char kCtrlZ = 0x1A;
constexpr int32_t kPiece = 64 * 1024;

}  // namespace

int32_t CtrlZBeforeText(int number, int32_t from, int16_t& error) {
  error = 0;
  const int32_t length = dos::FileLength(number);
  int32_t ctrlZ = 0;
  std::string piece;
  for (int32_t at = std::max(from, 1); at <= length; at += static_cast<int32_t>(piece.size())) {
    piece.assign(static_cast<size_t>(std::min(kPiece, length - at + 1)), '\0');
    dos::ReadBytesAt(number, at, piece);
    if ((error = dos::LastError()) != 0) return 0;
    // Once a Ctrl-Z is known, later pieces are searched from their first byte, since the text may
    // follow pieces later.
    size_t index = 0;
    if (ctrlZ == 0) {
      index = piece.find(kCtrlZ);
      if (index == std::string::npos) continue;
      ctrlZ = at + static_cast<int32_t>(index);
    }
    if (piece.find_first_not_of(kCtrlZ, index) != std::string::npos) return ctrlZ;
  }
  return 0;
}

}  // namespace bassplit
