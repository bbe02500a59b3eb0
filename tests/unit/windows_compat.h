// The few POSIX calls that the unit tests make for their own set-up (a
// temporary folder, an environment variable), on a Windows host. The build
// includes this ahead of every unit test compiled for Windows; the library
// itself never uses it.
#pragma once
#ifdef _WIN32
#include <direct.h>
#include <io.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

#include <random>

inline int setenv(const char* name, const char* value, int overwrite) {
  if (!overwrite && getenv(name) != nullptr) return 0;
  // An empty value would remove the variable: such tests are for POSIX.
  return _putenv_s(name, value);
}

inline int unsetenv(const char* name) { return _putenv_s(name, ""); }

inline int mkdir(const char* path, unsigned) { return _mkdir(path); }

inline int lstat(const char* path, struct stat* info) { return stat(path, info); }

// The pattern's last six X become random letters, in place, as on POSIX. A
// pattern such as "/tmp/name.XXXXXX" is then on the current drive: under
// Wine the drive of the build machine's root.
inline char* mkdtemp(char* pattern) {
  const size_t length = strlen(pattern);
  if (length < 6 || strcmp(pattern + length - 6, "XXXXXX") != 0) return nullptr;
  static std::mt19937 random{std::random_device{}()};
  for (int attempt = 0; attempt < 100; ++attempt) {
    for (size_t i = length - 6; i < length; ++i) pattern[i] = static_cast<char>('a' + random() % 26);
    if (_mkdir(pattern) == 0) return pattern;
  }
  return nullptr;
}
#endif
