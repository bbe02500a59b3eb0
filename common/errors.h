// LastError: the translated error number of the last file operation, and the
// message table. Inside the library a raw code is stored (a host error already
// turned into a DOS code, or one of the library's own codes); the first
// failure recorded within one operation wins.
#pragma once
#include <cstdint>
#include <string>

namespace dos {

int16_t LastError();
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
};

// For the library: start an operation (LastError becomes 0) and record a
// failure (kept only if none was recorded since the start).
void ClearError();
void RecordError(int raw);
int RawError();

}  // namespace dos
