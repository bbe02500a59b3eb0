/*
 * Pins down how text is cut into tokens and how file names are taken apart. NextToken works on a
 * text and a 1-based position that the caller keeps between calls, and an empty token tells the
 * caller to stop. The file name helpers accept DOS and host separators.
 */
#include "tokens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace prjmaint {
namespace {

// Calls NextToken as its users do, until an empty token. The positions include the one after that
// last call, so they number one more than the tokens.
std::vector<std::string> AllTokens(const std::string& text, std::string_view delimiters,
                                   std::vector<int32_t>* positions = nullptr) {
  std::vector<std::string> tokens;
  int32_t position = 1;
  for (;;) {
    std::string token = NextToken(text, position, delimiters);
    if (positions) positions->push_back(position);
    if (token.empty()) break;
    tokens.push_back(token);
  }
  return tokens;
}

TEST(NextToken, KeepsLeadingBlanksAndStopsAtAnEmptyToken) {
  struct Case {
    std::string text;
    std::string delimiters;
    std::vector<std::string> tokens;
  };
  // A delimiter in first place is kept if it is a blank or tab, but ends the token at once if it
  // is another character. So "A  B" gives " B", while "X,,Y" stops after X.
  const Case cases[] = {
      {"A  B", " \t", {"A", " B"}},
      {"X,,Y", " \t,", {"X"}},
      {"C:\\INC;D:\\INC", ";", {"C:\\INC", "D:\\INC"}},
      {"A   ", " \t", {"A", "  "}},   // blanks only: a token of blanks
      {"A ", " \t", {"A"}},           // one trailing blank is a delimiter
      {"A \t,B", " \t,", {"A", "\t", "B"}},  // a tab at the front is kept, then "," ends it
      {std::string("\0Q", 2), ",", {std::string("\0Q", 2)}},
      {"", ";", {}},
      {";A", ";", {}},
      {"NAME)REST", ")", {"NAME", "REST"}},
  };
  for (const Case& c : cases) EXPECT_EQ(AllTokens(c.text, c.delimiters), c.tokens) << c.text;
}

TEST(NextToken, PositionMovesPastTheDelimiter) {
  std::vector<int32_t> positions;
  AllTokens("A  B", " \t", &positions);
  // A ends at the blank in position 2, leaving 3; " B" runs to the end, leaving 5, one past the
  // text; the empty token does not move it.
  EXPECT_EQ(positions, (std::vector<int32_t>{3, 5, 5}));
  int32_t position = 0;  // less than 1 counts as 1
  EXPECT_EQ(NextToken("AB;C", position, ";"), "AB");
  EXPECT_EQ(position, 4);
}

TEST(FileNames, BaseNameAndExtension) {
  struct Case {
    std::string name, base, extension;
  };
  // The base name ends at the first dot behind the last separator, the extension starts at the
  // last dot: "A.B.C" gives "A" and ".C". Only the extension is upper-cased.
  const Case cases[] = {
      {"C:\\SRC\\PROG.BAS", "PROG", ".BAS"},
      {"A.B.C", "A", ".C"},
      {"PROG", "PROG", ""},
      {"prog.bas", "prog", ".BAS"},
      {"C:\\X.Y\\PROG", "PROG", ""},
      {"OBJ\\PROG.OBJ", "PROG", ".OBJ"},
      {"D:PROG.x", "PROG", ".X"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BaseName(c.name), c.base) << c.name;
    EXPECT_EQ(FileExtension(c.name), c.extension) << c.name;
  }
}

TEST(FileNames, AddDirSeparator) {
  // An empty text, or one ending in a colon or separator, is left alone. A path with slashes only
  // gets a slash; one with a backslash, or with no separator, gets a backslash.
  const std::pair<std::string, std::string> cases[] = {
      {"", ""}, {"C:", "C:"}, {"C:\\", "C:\\"}, {"C:\\TMP", "C:\\TMP\\"},
      {"/usr/bin", "/usr/bin/"}, {"/tmp/", "/tmp/"}, {"C:/TMP", "C:/TMP/"}, {"\\QB/INC", "\\QB/INC\\"},
      {"TMP", "TMP\\"}};
  // The function changes its argument and also returns the text, so both are compared.
  for (const auto& [directory, expected] : cases) {
    std::string text = directory;
    EXPECT_EQ(AddDirSeparator(text), expected);
    EXPECT_EQ(text, expected);
  }
}

}  // namespace
}  // namespace prjmaint
