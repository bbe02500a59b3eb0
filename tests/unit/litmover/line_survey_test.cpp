#include "line_survey.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace litmover {
namespace {

constexpr size_t kNone = std::string::npos;
constexpr unsigned kConst = 1, kData = 2, kInput = 4, kAlias = 8;

const StatementKeywords& Keywords() {
  static const StatementKeywords keywords({"CONST", "DATA", "INPUT", "ALIAS"});
  return keywords;
}

// Each line is looked at behind 0 to 140 blanks, so that every mark, quote,
// keyword and '$N meets the ends of the 64-byte blocks the bytes are
// classified in, and the line's end falls at every place of a block.
TEST(SurveyLine, SameFindingsAtEveryPlaceInTheLine) {
  const std::string longText(100, 'x');
  struct Case {
    std::string line;
    size_t codeLength;  // kNone: the whole line is code
    std::vector<uint32_t> quotes;
    unsigned statements;
    bool apostropheDollarN = false;
  };
  const Case cases[] = {
      {"PRINT \"it's\" ' c", 13, {6, 11}, 0},
      {"X$ = \"a_b\" _", 11, {5, 9}, 0},
      {"DATA \"x\", 1", kNone, {5, 7}, kData},
      {"PRINT \"DATA \"; REMAINDER: rem x", 26, {6, 12}, 0},
      {"A = 1:input x: CONST B = 2", kNone, {}, kConst | kInput},
      {"PRINT \"" + longText + "' _ REM :DATA \" ' c", 123, {6, 121}, 0},
      {"PRINT \"" + longText + "\": ALIAS \"x\" REM", 120, {6, 107, 116, 118}, kAlias},
      {"PRINT \"" + longText + "' open", kNone, {6}, 0},
      {"X = 1 ' \"q\"", 6, {}, 0},
      {"THEOREM x", 4, {}, 0},
      {"CONST", kNone, {}, 0},  // the end of the line does not count
      {"X$ = \"'$N inside\"", kNone, {5, 16}, 0, true},
      {"PRINT \"a\" ' " + std::string(80, 'x') + "'$NOCHECK", 10, {6, 8}, 0, true},
      {"A$ = \"x\" '$", 9, {5, 7}, 0, false},
  };
  LineSurvey survey;
  for (const Case& c : cases) {
    for (size_t shift = 0; shift <= 140; ++shift) {
      const std::string line = std::string(shift, ' ') + c.line;
      SurveyLine(line, line.size(), Keywords(), survey);
      const std::string where = c.line + " behind " + std::to_string(shift) + " blanks";
      EXPECT_EQ(survey.codeLength, c.codeLength == kNone ? line.size() : shift + c.codeLength)
          << where;
      std::vector<uint32_t> quotes;
      for (const uint32_t q : c.quotes) quotes.push_back(static_cast<uint32_t>(shift + q));
      EXPECT_EQ(survey.quotes, quotes) << where;
      EXPECT_EQ(survey.statements, c.statements) << where;
      EXPECT_EQ(survey.holdsApostropheDollarN, c.apostropheDollarN) << where;
    }
  }
}

// The look ends at the limit: a mark or statement beyond it is not seen.
TEST(SurveyLine, StopsAtTheLimit) {
  const std::string line = std::string(70, ' ') + "PRINT \"a\": DATA 1 ' c";
  LineSurvey survey;
  SurveyLine(line, 80, Keywords(), survey);
  EXPECT_EQ(survey.codeLength, 80u);
  EXPECT_EQ(survey.quotes, (std::vector<uint32_t>{76, 78}));
  EXPECT_EQ(survey.statements, 0u);
}

// A quote at every place of lines of every length up to three chunks.
TEST(HoldsQuote, AtEveryPlace) {
  for (size_t size = 0; size <= 48; ++size) {
    const std::string blank(size, 'x');
    EXPECT_FALSE(HoldsQuote(blank)) << size;
    for (size_t at = 0; at < size; ++at) {
      std::string line = blank;
      line[at] = '"';
      EXPECT_TRUE(HoldsQuote(line)) << size << " " << at;
    }
  }
  // A quote just past the end of the line does not count.
  const std::string text = "PRINT \"x";
  EXPECT_FALSE(HoldsQuote(std::string_view(text).substr(0, 6)));
}

}  // namespace
}  // namespace litmover
