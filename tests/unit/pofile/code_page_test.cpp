#include "pofile/code_page.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every byte but NUL that a code page has a character for comes back from
// UTF-8 as the same byte: a text translated to itself merges back unchanged.
TEST(CodePage, EveryDosCodePageRoundTripsItsBytes) {
  for (const int number : {437, 737, 775, 850, 852, 855, 857, 858, 860, 861, 862, 863, 864, 865, 866, 869}) {
    pofile::CodePage codePage;
    ASSERT_TRUE(codePage.Open(number)) << number;
    int characters = 0;
    for (int byte = 1; byte < 256; ++byte) {
      const std::string text(1, static_cast<char>(byte));
      std::string utf8;
      if (!codePage.ToUtf8(text, utf8)) continue;  // a byte the code page leaves unused
      ++characters;
      std::string back;
      ASSERT_TRUE(codePage.FromUtf8(utf8, back)) << number << " byte " << byte;
      EXPECT_EQ(back, text) << number << " byte " << byte;
    }
    EXPECT_GE(characters, 240) << number;
  }
}

TEST(CodePage, KnownTexts) {
  pofile::CodePage cp437;
  pofile::CodePage cp850;
  ASSERT_TRUE(cp437.Open(437));
  ASSERT_TRUE(cp850.Open(850));
  std::string text;
  ASSERT_TRUE(cp437.ToUtf8("\xc9\xcd\xbb \x82", text));
  EXPECT_EQ(text, "╔═╗ é");
  ASSERT_TRUE(cp850.ToUtf8("\xb5\xd0\xe7", text));
  EXPECT_EQ(text, "Áðþ");
  // A character the code page lacks, and bytes that are no UTF-8.
  EXPECT_FALSE(cp437.FromUtf8("€", text));
  EXPECT_FALSE(cp437.FromUtf8("\xff", text));
  pofile::CodePage cp857;
  ASSERT_TRUE(cp857.Open(857));
  EXPECT_FALSE(cp857.ToUtf8("a\xd5", text));
}

TEST(CodePage, NamesAndNumbers) {
  EXPECT_EQ(pofile::CodePageNumber("CP850"), 850);
  EXPECT_EQ(pofile::CodePageNumber("cp437"), 437);
  EXPECT_EQ(pofile::CodePageNumber("866"), 866);
  EXPECT_EQ(pofile::CodePageNumber("UTF-8"), 0);
  EXPECT_EQ(pofile::CodePageNumber("CP"), 0);
  EXPECT_EQ(pofile::CodePageName(852), "CP852");
  pofile::CodePage codePage;
  EXPECT_FALSE(codePage.Open(1252));  // no DOS code page
  EXPECT_FALSE(codePage.Open(0));
}

}  // namespace
