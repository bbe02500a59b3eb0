// One look at a source line for everything that decides its conversion:
// where its code part ends, the double quotes in that part, which excluded
// keywords stand in it as statements, and whether it holds '$N. The bytes are classified
// sixty-four at a time into bit masks, so that a byte that is none of the
// few that matter costs next to nothing.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "state.h"

namespace litmover {

// The excluded keywords as the survey looks for them. A keyword is a word of
// letters; it is found in any case, letter for letter as Upper gives it.
class StatementKeywords {
 public:
  explicit StatementKeywords(const std::array<std::string, kKeywordCount>& words);

  // Bit k: keyword k stands as a statement at line[at], whose byte before is
  // a blank, a NUL or a colon (or at is 0); keywords in found are not
  // looked at again.
  unsigned StatementsAt(std::string_view line, size_t at, unsigned found) const;
  // The lower-case first letters of the keywords; 0 where a keyword has none.
  const std::array<char, kKeywordCount>& Initials() const { return initials_; }

 private:
  std::array<std::string, kKeywordCount> words_;
  std::array<char, kKeywordCount> initials_{};
  std::array<uint8_t, 26> startingWith_{};  // per letter A-Z, bit k: keyword k
};

struct LineSurvey {
  // The index of the first comment or continuation mark outside a literal:
  // an apostrophe, an underscore, or REM in any case not followed by a
  // character of a name. The end of the look when there is none.
  size_t codeLength = 0;
  // The indices of the double quotes before codeLength, in order.
  std::vector<uint32_t> quotes;
  // Bit k: keyword k stands as a statement before codeLength.
  unsigned statements = 0;
  // Whether the three characters '$N stand anywhere in the line, in a
  // literal or after the code end too.
  bool holdsApostropheDollarN = false;
};

// Whether the line holds a double quote: most lines hold none, and this
// test is all they cost.
bool HoldsQuote(std::string_view line);

// Looks at line[0, limit) (limit at most the size), and at the whole line
// for '$N; the storage of survey is reused.
void SurveyLine(std::string_view line, size_t limit, const StatementKeywords& keywords,
                LineSurvey& survey);

}  // namespace litmover
