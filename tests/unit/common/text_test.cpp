// The text functions and the error numbers with their messages.
#include <gtest/gtest.h>

#include <string>

#include "common/errors.h"
#include "common/text.h"

namespace {

using namespace std::string_literals;

TEST(TextFunctions, TrimmingRemovesBlanksAndNulsButNeverTabs) {
  struct Case {
    std::string text, left, right;
  };
  // The s suffix keeps the NULs inside the literals, where a plain literal would end at the first
  // one. Blanks and NULs go in any mix, but the first other character stops the trimming: " \t "
  // loses one blank on the side being trimmed and keeps the tab and the blank beyond it.
  const Case cases[] = {
      {"  \0A B \0 "s, "A B \0 "s, "  \0A B"s},
      {"A\t"s, "A\t"s, "A\t"s},
      {"\t A"s, "\t A"s, "\t A"s},
      {" \t "s, "\t "s, " \t"s},
      {"   "s, ""s, ""s},
      {""s, ""s, ""s},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(dos::TrimLeft(c.text), c.left) << c.text;
    EXPECT_EQ(dos::TrimRight(c.text), c.right) << c.text;
  }
}

TEST(TextFunctions, UpperCaseChangesOnlyAToZ) {
  // The signs around the letters are the neighbours of both ranges: "`" and "{" enclose a to z,
  // "@" and "[" enclose A to Z, so a bound that is off by one shows. Bytes above 127 come back
  // unchanged.
  EXPECT_EQ(dos::UpperCase("az{`@[AZ09 \x84\xe4\x81"), "AZ{`@[AZ09 \x84\xe4\x81");
}

TEST(TextFunctions, FindText) {
  struct Case {
    int32_t start;
    std::string text, pattern;
    int32_t expected;
  };
  // Positions count from 1 and 0 means not found. An empty pattern is found at the start position
  // itself, but only while that lies within the text: in a text of two characters, start 2 gives 2
  // and start 3 gives 0. A later start doesn't shift the result, so "BC" in "ABCABC" from 3 is 5,
  // counted from the beginning of the text.
  const Case cases[] = {
      {1, "~YN", "", 1},  {1, " \t", "", 1},    {2, " \t", "", 2},     {3, " \t", "", 0},
      {0, "ABC", "", 0},  {0, "ABC", "A", 0},   {-1, "ABC", "A", 0},   {1, "", "", 0},
      {1, "ABCABC", "BC", 2}, {3, "ABCABC", "BC", 5}, {6, "ABCABC", "BC", 0},
      {1, "abc", "B", 0},     {1, "AB", "ABC", 0},    {2, "AAB", "AB", 2},
  };
  for (const Case& c : cases)
    EXPECT_EQ(dos::FindText(c.start, c.text, c.pattern), c.expected)
        << c.start << " '" << c.text << "' '" << c.pattern << "'";
}

TEST(TextFunctions, MidLeftRightAndCharCode) {
  struct Mid {
    int32_t start, count;
    std::string expected;
  };
  // A start outside 1 to 3 gives an empty text, and a count past the end is cut. Any negative
  // count means the rest of the text, while 0 takes nothing.
  const Mid cases[] = {
      {0, 1, ""}, {-1, 1, ""}, {4, 1, ""}, {1, 1, "A"}, {2, 5, "BC"},
      {3, 1, "C"}, {2, -1, "BC"}, {1, 0, ""}, {2, -7, "BC"},
  };
  for (const Mid& c : cases)
    EXPECT_EQ(dos::MidText("ABC", c.start, c.count), c.expected) << c.start << "," << c.count;
  EXPECT_EQ(dos::MidText("ABC", 2), "BC");

  EXPECT_EQ(dos::LeftText("ABC", 5), "ABC");
  EXPECT_EQ(dos::LeftText("ABC", 2), "AB");
  EXPECT_EQ(dos::LeftText("ABC", 0), "");
  // Unlike MidText, a negative count here means nothing, not the rest; RightText below does the
  // same.
  EXPECT_EQ(dos::LeftText("ABC", -3), "");
  EXPECT_EQ(dos::RightText("ABC", 2), "BC");
  EXPECT_EQ(dos::RightText("ABC", 9), "ABC");
  EXPECT_EQ(dos::RightText("ABC", -1), "");

  // An empty text has to differ from a text that holds a NUL, which gives 0, so its result lies
  // outside the byte range 0 to 255.
  EXPECT_EQ(dos::CharCode(""), -1);
  EXPECT_EQ(dos::CharCode("A"), 65);
  // The byte must be read as unsigned; as a signed char it would give -1, the result for an empty
  // text.
  EXPECT_EQ(dos::CharCode("\xff"), 255);
  EXPECT_EQ(dos::CharCode(std::string(1, '\0')), 0);
}

TEST(TextFunctions, DecimalTextAndBlanks) {
  // A number that isn't negative gets a blank where the minus sign would stand.
  EXPECT_EQ(dos::DecimalText(0), " 0");
  EXPECT_EQ(dos::DecimalText(750), " 750");
  EXPECT_EQ(dos::DecimalText(-12), "-12");
  // The smallest value has no positive counterpart in 32 bits, so negating it in that type would
  // overflow.
  EXPECT_EQ(dos::DecimalText(INT32_MIN), "-2147483648");
  EXPECT_EQ(dos::Blanks(3), "   ");
  EXPECT_EQ(dos::Blanks(0), "");
  EXPECT_EQ(dos::Blanks(-2), "");
}

TEST(ErrorNumbers, RawCodesAreTranslatedWhenRead) {
  struct Case {
    int raw;
    int16_t number;
  };
  // Raw 1 to 6 and 15 are translated; the rows from 7 on come back under their own number.
  const Case cases[] = {
      {0, 0},   {1, 54},  {2, 53},  {3, 76},  {4, 67},  {5, 75},  {6, 52}, {15, 68},
      {7, 7},   {14, 14}, {55, 55}, {61, 61}, {62, 62}, {57, 57}, {74, 74},
  };
  for (const Case& c : cases) {
    // Without clearing first, the failure of the previous row would still be held and RecordError
    // would not replace it.
    dos::ClearError();
    dos::RecordError(c.raw);
    EXPECT_EQ(dos::LastError(), c.number) << "raw " << c.raw;
  }
}

TEST(ErrorNumbers, TheFirstFailureOfAnOperationWins) {
  dos::ClearError();
  dos::RecordError(2);
  dos::RecordError(61);
  // Raw 2 reads as 53; the later 61 leaves it in place.
  EXPECT_EQ(dos::LastError(), 53);
  dos::ClearError();
  EXPECT_EQ(dos::LastError(), 0);
}

TEST(ErrorNumbers, MessageTable) {
  struct Case {
    int number;
    const char* text;
  };
  // The literal for 77 is split because a hex escape takes in every hex digit after it, and "c" is
  // one. In the last row 7 + 256 would turn into 7, "Out of memory", if the number were cut to a
  // byte before the lookup.
  const Case cases[] = {
      {7, "Out of memory"},
      {14, "Out of string space"},
      {25, "Device fault"},
      {27, "Out of paper"},
      {52, "Bad file number"},
      {53, "File not found"},
      {57, "Device I/O error"},
      {58, "File already exists"},
      {61, "Disk is full"},
      {62, "Input past end"},
      {64, "Bad filename"},
      {67, "Directory is full"},
      {68, "Device unavailable"},
      {70, "Write protect violation"},
      {71, "Drive not ready"},
      {72, "Disk media error"},
      {73, "Network not installed"},
      {74, "Rename across disks"},
      {75, "Access denied"},
      {76, "Path not found"},
      {77, "Invalid drive sp\x65" "c"},
      {78, "Too many handles"},
      {79, "Bad FAT image"},
      {80, "Invalid time data"},
      {81, "Invalid date data"},
      {82, "Invalid parameter"},
      {83, "Buffer too small"},
      {84, "Current directory renamed"},
      {85, "Locking conflict"},
      {86, "Sharing conflict"},
      {87, "Read-only conflict"},
      {100, "Insufficient number of elements"},
      // Numbers outside the table, and everything from 128 up.
      {54, "Undefined error"},
      {200, "Undefined error"},
      {0, "Undefined error"},
      {-7, "Undefined error"},
      {63, "Undefined error"},
      {128, "Undefined error"},
      {7 + 256, "Undefined error"},
  };
  for (const Case& c : cases) EXPECT_EQ(dos::ErrorMessage(c.number), c.text) << c.number;
}

}  // namespace
