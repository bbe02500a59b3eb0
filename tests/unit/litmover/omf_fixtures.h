// Literal sets for the module tests and the pieces both test files share.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace omftest {

// Literals whose table (length byte + characters each) is exactly
// tableBytes long: entries of 255 characters, the last one shorter. The
// characters run through all byte values, NUL and 0FFh included.
inline std::vector<std::string> LiteralsForTable(size_t tableBytes) {
  std::vector<std::string> literals;
  uint8_t next = 0;
  while (tableBytes > 0) {
    const size_t length = tableBytes >= 256 ? 255 : tableBytes - 1;
    std::string literal;
    for (size_t i = 0; i < length; ++i) literal.push_back(static_cast<char>(next++));
    literals.push_back(literal);
    tableBytes -= length + 1;
  }
  return literals;
}

inline std::string Joined(const std::vector<std::string>& records) {
  std::string bytes;
  for (const std::string& record : records) bytes += record;
  return bytes;
}

}  // namespace omftest
