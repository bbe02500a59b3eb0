/*
 * Checks that a LiteralTable numbers new texts from 1, gives a repeated text its old number, and
 * answers 0 for a text it does not take. Allocate sets the capacity before the first FindOrAdd,
 * and Release followed by Allocate starts afresh. A refused text raises one of two counters:
 * OverflowCount when the capacity is used up, SegmentFullCount when the code segment would pass
 * 65,535 bytes. The last test covers HasRoomForLiterals, which weighs a capacity against free
 * space.
 */
#include "literal_table.h"

#include <gtest/gtest.h>

#include <string>

#include "object_module.h"

namespace litmover {
namespace {

TEST(LiteralTable, NumbersInOrderOfFirstAppearanceAndFindsRepeats) {
  LiteralTable table;
  table.Allocate(10);
  EXPECT_EQ(table.FindOrAdd("Hello"), 1);
  EXPECT_EQ(table.FindOrAdd("ABC"), 2);
  EXPECT_EQ(table.FindOrAdd("abc"), 3);  // case makes a different text
  EXPECT_EQ(table.FindOrAdd("Hello"), 1);
  // The explicit length keeps the NUL and what follows it. Without it both texts would be cut to
  // "A" and share one number.
  EXPECT_EQ(table.FindOrAdd(std::string("A\0B", 3)), 4);
  EXPECT_EQ(table.FindOrAdd(std::string("A\0C", 3)), 5);
  EXPECT_EQ(table.UniqueCount(), 5);
  EXPECT_EQ(table.Entries(), (std::vector<std::string>{"Hello", "ABC", "abc", std::string("A\0B", 3),
                                                       std::string("A\0C", 3)}));
  EXPECT_EQ(table.OverflowCount(), 0);
}

TEST(LiteralTable, FullTableCountsEveryOccurrenceOfANewText) {
  LiteralTable table;
  table.Allocate(1);
  EXPECT_EQ(table.FindOrAdd("first"), 1);
  EXPECT_EQ(table.FindOrAdd("second"), 0);
  EXPECT_EQ(table.FindOrAdd("second"), 0);
  EXPECT_EQ(table.FindOrAdd("second"), 0);
  EXPECT_EQ(table.FindOrAdd("first"), 1);  // known texts are found when full
  EXPECT_EQ(table.FindOrAdd("third"), 0);
  // Three refusals of "second" and one of "third": a refused text is not remembered, so its
  // repeats count again.
  EXPECT_EQ(table.OverflowCount(), 4);
  EXPECT_EQ(table.UniqueCount(), 1);
}

TEST(LiteralTable, ReleaseAndNewAllocationStartNumberingAgain) {
  LiteralTable table;
  table.Allocate(2);
  table.FindOrAdd("one");
  table.FindOrAdd("two");
  table.FindOrAdd("three");
  table.Release();
  table.Allocate(3);
  EXPECT_EQ(table.OverflowCount(), 0);
  // This text was refused as number 3 of 2 before the release; now it is the first.
  EXPECT_EQ(table.FindOrAdd("three"), 1);
  EXPECT_EQ(table.FindOrAdd("one"), 2);
  EXPECT_EQ(table.Entries().size(), 2u);
}

TEST(LiteralTable, NoCapacityTakesNothing) {
  for (const int32_t capacity : {0, -5}) {
    LiteralTable table;
    table.Allocate(capacity);
    EXPECT_EQ(table.FindOrAdd("text"), 0);
    EXPECT_EQ(table.OverflowCount(), 1);
  }
}

// Thousands of entries: the index must keep every number exact while it grows.
TEST(LiteralTable, LargeTableKeepsExactNumbers) {
  LiteralTable table;
  table.Allocate(8191);
  for (int i = 1; i <= 8191; ++i) ASSERT_EQ(table.FindOrAdd("L" + std::to_string(i)), i);
  for (int i = 8191; i >= 1; --i) ASSERT_EQ(table.FindOrAdd("L" + std::to_string(i)), i);
  EXPECT_EQ(table.FindOrAdd("L8192"), 0);
  // Numbers start at 1 and the vector at 0, so number 4096 is at index 4095.
  EXPECT_EQ(table.Entries()[4095], "L4096");
}

TEST(LiteralTable, EntryThatWouldOverfillTheCodeSegmentStaysOut) {
  LiteralTable table;
  table.Allocate(1000);
  auto text250 = [](int i) {
    std::string text(250, 'x');
    // Adding 1000 and dropping the first digit pads the number to three places, 7 becoming "007",
    // so the texts differ while their length stays 250.
    text.replace(0, 3, std::to_string(1000 + i).substr(1));
    return text;
  };
  // 41 + 260 * 251 = 65301 bytes; one more such entry would need 65552.
  for (int i = 0; i < 260; ++i) ASSERT_EQ(table.FindOrAdd(text250(i)), i + 1);
  EXPECT_EQ(table.FindOrAdd(text250(999)), 0);
  EXPECT_EQ(table.SegmentFullCount(), 1);
  EXPECT_EQ(table.OverflowCount(), 0);  // no reason for a larger table
  // Room for 234 more bytes: an entry of 233 characters fits exactly.
  EXPECT_EQ(table.FindOrAdd(std::string(233, 'y')), 261);
  EXPECT_EQ(CodeSegmentSize(table.UniqueCount(), 260 * 250 + 233), 65535);
  // Even one character needs two bytes, its length byte included, and none are left.
  EXPECT_EQ(table.FindOrAdd("z"), 0);
  EXPECT_EQ(table.SegmentFullCount(), 2);
  EXPECT_EQ(table.FindOrAdd(std::string(233, 'y')), 261);
}

// Texts to the last bytes of the segment are still found, each under its number.
TEST(LiteralTable, EveryTextOfAFullSegmentIsFoundAgain) {
  LiteralTable table;
  table.Allocate(1000);
  // Six digits and 244 letters make 250 characters, or 251 bytes with the length byte. 65494 / 251
  // leaves room for 260 whole entries.
  auto text = [](int i) { return std::to_string(100000 + i) + std::string(244, static_cast<char>('a' + i % 26)); };
  int added = 0;
  while (table.FindOrAdd(text(added + 1)) != 0) ++added;
  ASSERT_EQ(added, 260);
  for (int i = added; i >= 1; --i) ASSERT_EQ(table.FindOrAdd(text(i)), i) << i;
  EXPECT_EQ(table.Entries()[259], text(260));
}

TEST(LiteralTable, FullTableAndFullSegment) {
  LiteralTable table;
  table.Allocate(1);
  table.FindOrAdd(std::string(255, 'a'));
  // A text that could never fit the segment is not a table overflow.
  for (int i = 0; i < 300; ++i) table.FindOrAdd(std::string(200, static_cast<char>('A' + i % 26)));
  // The 300 calls carry only 26 different texts, yet each call counts. The segment holds just 41 +
  // 256 bytes, so capacity is the limit met here.
  EXPECT_EQ(table.OverflowCount(), 300);
  EXPECT_EQ(table.SegmentFullCount(), 0);
}

TEST(LiteralTable, CapacityCheck) {
  struct Case {
    int32_t capacity;
    int32_t freeSpace;
    bool room;
  };
  // The need is 1282 + 4 per literal: 799 literals need exactly 4478 and fit, while 802 need 4490
  // and do not.
  const Case cases[] = {
      {750, 1282 + 4 * 750, true},      {750, 1282 + 4 * 750 - 1, false},
      {750, 1282 + 4 * 750 + 3, true},  {8191, 131072, true},
      {1, 1282 + 3, false},             {1, 1000, false},
      {802, 4478, false},               {799, 4478, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(HasRoomForLiterals(c.capacity, c.freeSpace), c.room)
        << c.capacity << " in " << c.freeSpace;
}

}  // namespace
}  // namespace litmover
