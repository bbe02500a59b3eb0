// The program-wide state of LITMOVER: its arguments, its file numbers, the
// state of a pass, and the one way to stop on an error.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "literal_table.h"

namespace litmover {

constexpr int16_t kDefaultMinLength = 5;
constexpr int16_t kDefaultMaxLiterals = 750;
constexpr size_t kKeywordCount = 4;

// The numbered files of a pass. The three outputs are written as
// replacements and take their names together once all are written.
constexpr int kSourceFile = 1;
constexpr int kTargetFile = 2;
constexpr int kObjectFile = 3;
constexpr int kIncludeFile = 4;

// What CollectArguments gathers; the names are upper case, and Target, Object
// and Include may be the null device "NUL".
struct Arguments {
  std::string source;
  std::string target;
  std::string object;
  std::string include;
  std::string sourceBaseName;
  int16_t minLength = kDefaultMinLength;
  int16_t maxLiterals = kDefaultMaxLiterals;
};

struct State {
  Arguments arguments;
  // CONST, DATA, INPUT, ALIAS: lines with these statements stay unchanged.
  std::array<std::string, kKeywordCount> excludedKeywords;
  LiteralTable literalTable;
  // The report's counts are shown as they are: a source can hold more than
  // 32,767 lines or literals, and a wrapped count would tell a false figure.
  int32_t substitutionCount = 0;
  std::array<int32_t, kKeywordCount> excludedLineCounts{};
  int32_t literalBytes = 0;
  // The line whose Ctrl-Z ended the source's text while text followed it
  // (left out of the outputs); 0 when nothing was left out.
  int32_t textCutAtLine = 0;
};

// Bell, the message (the current error's when empty) + "  Program
// terminated." on the screen, exit code 1.
[[noreturn]] void FatalStop(std::string_view message);

}  // namespace litmover
