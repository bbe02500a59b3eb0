// The scan of the BASIC source: which lines may change, where their code
// ends, and the substitution of qualifying literals by calls of BASECS$(n).
#pragma once
#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "line_survey.h"
#include "state.h"

namespace litmover {

// CodeEnd of a line without a comment or continuation mark.
constexpr int32_t kNoCommentMark = std::numeric_limits<int32_t>::max();
// A literal longer than this cannot be stored behind its length byte.
constexpr int32_t kLongestMovableLiteral = 255;

// The 1-based position of the first apostrophe, REM or underscore outside a
// literal; 1 when only blanks precede it; kNoCommentMark when there is none.
int32_t CodeEnd(std::string_view line);

// True when one of the keywords stands as a statement before limit (at most
// CodeEnd); raises the counter of each keyword found.
bool HasExcludedStatement(std::string_view line, int32_t limit,
                          const std::array<std::string, kKeywordCount>& keywords,
                          std::array<int32_t, kKeywordCount>& counts);

// Lines as they go to the target: unchanged, or with their qualifying
// literals replaced. Updates the table and the counters of state; the
// keywords and the storage serve every line.
class LineConverter {
 public:
  explicit LineConverter(State& state);
  // The line itself, or the converted text, valid until the next call.
  std::string_view Convert(std::string_view line);

 private:
  State& state_;
  StatementKeywords keywords_;
  LineSurvey survey_;
  std::string callStart_;  // what precedes the number in a call
  std::string converted_;  // room for a converted line; it only grows
};

// One line converted on its own.
std::string ConvertLine(std::string_view line, State& state);

// The header line with today's date as MM-DD-YYYY.
std::string DeclarationLine(std::string_view sourceBaseName, std::string_view date);

// Source to target, with the header lines; stops through FatalStop.
void ScanSource(State& state);

}  // namespace litmover
