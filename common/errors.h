// LastError: the translated error number of the last file operation, and the
// message table. Inside the library a raw code is stored (a host error already
// turned into a DOS code, or one of the library's own codes); the first
// failure recorded within one operation wins.
#pragma once
#include <cstdint>
#include <string>

namespace dos {

namespace detail {
// The raw code of the current operation; 0 while nothing failed. Kept here,
// inline, so that the calls a text loop makes for every line cost no call.
inline int rawError = 0;
int16_t TranslatedError(int raw);
}  // namespace detail

inline int16_t LastError() { return detail::rawError == 0 ? 0 : detail::TranslatedError(detail::rawError); }
std::string ErrorMessage(int number);

// Raw codes of the library's own.
enum RawCode : int {
  kRawBadMode = 1,
  kRawNoSuchFile = 2,
  kRawNoSuchPath = 3,
  kRawTooManyFiles = 4,
  kRawAccessDenied = 5,
  kRawBadFileNumber = 6,
  kRawNoArrayMemory = 7,
  kRawNoSuchDrive = 15,
  kRawNoBufferMemory = 14,
  kRawNumberInUse = 55,
  kRawShortWrite = 61,
  kRawShortRead = 62,
  kRawBadRecordNumber = 63,
  kRawBadName = 64,  // a name with * or ?, or one the host cannot hold
  // Not DOS's own, but what DOS's sharing rules would have said: a file
  // another run holds or changed under the name since it was read.
  kRawLockingConflict = 85,
  kRawSharingConflict = 86,
  // A name that leads to a pipe, socket or device where a file is read:
  // refused as DOS refuses a device it cannot read from.
  kRawNotRegular = 1005,
};

// LastError after a read that met the end of the data (or a Ctrl-Z) before
// it had all it asked for: the end, not a failure.
constexpr int16_t kInputPastEnd = 62;
// A read that failed, as opposed to one that did its work or met the end.
constexpr bool IsReadFailure(int16_t error) { return error != 0 && error != kInputPastEnd; }

// For the library: start an operation (LastError becomes 0) and record a
// failure (kept only if none was recorded since the start).
inline void ClearError() { detail::rawError = 0; }
inline void RecordError(int raw) {
  if (detail::rawError == 0) detail::rawError = raw;
}
inline int RawError() { return detail::rawError; }

}  // namespace dos
