// DOS date stamps of files: a modification time as DOS keeps it.
//
// Interface: StampOf, FindFileStamp.
#include <ctime>

#include "common/dos_names.h"
#include "common/files.h"
#include "common/host.h"

namespace dos {

bool StampOf(time_t seconds, DosStamp& stamp) {
  // Files of one build share few distinct times; the conversion to local
  // time is the costly part of looking at many dates.
  static time_t lastSeconds = 0;
  static DosStamp lastStamp;
  static bool lastValid = false;
  if (lastValid && seconds == lastSeconds) {
    stamp = lastStamp;
    return true;
  }
  std::tm local{};
  if (!host::LocalTime(seconds, local)) return false;
  const int year = local.tm_year + 1900;
  if (year < 1980) {
    stamp = DosStamp{static_cast<uint16_t>((0 << 9) | (1 << 5) | 1), 0};
  } else if (year > 2107) {
    stamp = DosStamp{static_cast<uint16_t>((127 << 9) | (12 << 5) | 31),
                     static_cast<uint16_t>((23 << 11) | (59 << 5) | 29)};
  } else {
    stamp.date = static_cast<uint16_t>(((year - 1980) << 9) | ((local.tm_mon + 1) << 5) | local.tm_mday);
    stamp.time = static_cast<uint16_t>((local.tm_hour << 11) | (local.tm_min << 5) | (local.tm_sec / 2));
  }
  lastSeconds = seconds;
  lastStamp = stamp;
  lastValid = true;
  return true;
}

bool FindFileStamp(std::string_view name, DosStamp& stamp) {
  std::string path;
  if (!names::FindFirstFile(name, path)) return false;
  time_t seconds = 0;
  return names::ModificationTime(path, seconds) && StampOf(seconds, stamp);
}

}  // namespace dos
