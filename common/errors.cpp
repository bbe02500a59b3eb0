/*
 * Turns the raw code kept by the inline part of the library into the number callers see, and that
 * number into its message text.
 */
#include "common/errors.h"

#include <array>
#include <utility>

namespace dos {

// Several raw codes may share one result: 5 and 1005 both give 75.
int16_t detail::TranslatedError(int raw) {
  switch (raw) {
    case 0: return 0;
    case kRawBadMode: return 54;
    case kRawNoSuchFile: return 53;
    case kRawNoSuchPath: return 76;
    case kRawTooManyFiles: return 67;
    case kRawAccessDenied: return 75;
    case kRawBadFileNumber: return 52;
    case kRawNoSuchDrive: return 68;
    case kRawNotRegular: return 75;
    // Codes without a case already are final numbers, so kRawShortWrite stays 61, which
    // ErrorMessage words as "Disk is full".
    default: return static_cast<int16_t>(raw);
  }
}

std::string ErrorMessage(int number) {
  // Keyed by translated numbers, not raw codes. The size must equal the number of entries: a
  // larger one would add pairs of 0 and a null pointer, and number 0 would then build a string
  // from null.
  static constexpr std::array<std::pair<int, const char*>, 32> kMessages{{
      {7, "Out of memory"},
      {14, "Out of string space"},
      {25, "Device fault"},
      {27, "Out of paper"},
      {52, "Bad file number"},
      {53, "File not found"},
      {57, "Device I/O error"},
      {58, "File already exists"},
      {61, "Disk is full"},
      {62, "Input past end"},
      {64, "Bad filename"},
      {67, "Directory is full"},
      {68, "Device unavailable"},
      {70, "Write protect violation"},
      {71, "Drive not ready"},
      {72, "Disk media error"},
      {73, "Network not installed"},
      {74, "Rename across disks"},
      {75, "Access denied"},
      {76, "Path not found"},
      {77, "Invalid drive sp\x65" "c"},
      {78, "Too many handles"},
      {79, "Bad FAT image"},
      {80, "Invalid time data"},
      {81, "Invalid date data"},
      {82, "Invalid parameter"},
      {83, "Buffer too small"},
      {84, "Current directory renamed"},
      {85, "Locking conflict"},
      {86, "Sharing conflict"},
      {87, "Read-only conflict"},
      {100, "Insufficient number of elements"},
  }};
  for (const auto& [code, text] : kMessages)
    if (code == number) return text;
  // Also the answer for 0, which has no entry.
  return "Undefined error";
}

}  // namespace dos
