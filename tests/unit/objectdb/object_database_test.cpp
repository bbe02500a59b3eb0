/*
 * Checks the byte layout of the object database by writing headers and records into a string and
 * parsing them again. Round trips show that values survive, while separate checks of offsets and
 * byte order catch a layout changed alike in writer and parser. Names are the exception to an
 * exact round trip, so AsRead works out the expected form first.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "objectdb/object_database.h"

namespace objectdb {

// Stands outside the unnamed namespace, in the namespace of Record, so that GoogleTest finds it by
// argument-dependent lookup and prints readable fields when a comparison fails.
void PrintTo(const Record& record, std::ostream* os) {
  *os << "[" << record.name << "] kind " << record.kind << " line " << record.line << " module " << record.module
      << " counts " << record.fullCount << "/" << record.count << " flags " << record.flags << " scope "
      << record.scope;
}

namespace {

// What a record reads back as: its name cut or padded to the field.
Record AsRead(Record record, std::string& name) {
  // Cuts first, then pads, so both short and overlong names end at exactly kNameLength. The text
  // is built in the caller's string, which the caller keeps until the comparison is done.
  name.assign(record.name.substr(0, std::min(record.name.size(), kNameLength)));
  name.resize(kNameLength, ' ');
  record.name = name;
  return record;
}

TEST(ObjectDatabase, HeaderReadsBackWhatWasWritten) {
  // Values such as 0x01020304 have a different number in each byte, so a swapped byte order would
  // show; 40000 and 32768 would not survive a field narrowed to 16 signed bits.
  const Header headers[] = {
      {},
      {1, 48, kFormatVersion, 10, 3, 58, 3, 232, 3, 2},
      {INT16_MAX, 48, kFormatVersion, INT32_MAX, INT16_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX},
      {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1},  // what a damaged file may hold
      {INT16_MIN, INT32_MIN, 2, 0x01020304, 0x0102, 0x7F00FF01, 65536, 0x00800080, 40000, 32768},
  };
  for (const Header& header : headers) {
    std::string bytes;
    AppendHeader(header, bytes);
    ASSERT_EQ(bytes.size(), kHeaderSize);
    EXPECT_EQ(bytes.substr(0, kSignature.size()), kSignature);
    EXPECT_EQ(bytes.substr(kHeaderSize - 2), std::string(2, '\0'));  // reserved
    EXPECT_EQ(ParseHeader(bytes), header);
  }
}

TEST(ObjectDatabase, RecordsReadBackOneAfterAnother) {
  const std::string longest(kNameLength, 'N');
  const std::string tooLong = std::string(kNameLength, 'L') + "CUT";
  const Record records[] = {
      {"0100", kKindLabel, 12, 1, 1, 1, 0, 0},
      {"Start:", kKindLabel, 65000, 2, 40001, INT16_MAX, 2, 3},  // a count capped
      {longest, kKindLabel, 7, INT16_MAX, 2, 2, 0x80, 0},
      {tooLong, kKindIncludedLabel, 3, 1, 1, 2, 0xFFFF, 9},
      {"Show", kKindProcedure, 1, 2, 4, 4, 'S', 1},
      {"Top", kKindConstant, INT32_MAX, 1, INT32_MAX, INT16_MAX, 0, 0},
      {"x%", kKindName, 2, 1, 3, 3, 0, 1},
      {"", -1, -1, -1, -1, -1, 0x8000, -1},
      {"  lead", INT16_MIN, INT32_MIN, INT16_MIN, INT32_MIN, INT16_MIN, 1, INT16_MIN},
  };
  // Records stand one after another: each is found at its offset.
  std::string bytes;
  for (const Record& record : records) AppendRecord(record, bytes);
  ASSERT_EQ(bytes.size(), kRecordSize * std::size(records));
  for (size_t n = 1; n <= std::size(records); ++n) {
    std::string name;
    const Record expected = AsRead(records[n - 1], name);
    // Record numbers start at 1, and the base is 0 because no header precedes the records here:
    // record 3 is found at 2 * kRecordSize.
    const auto at = static_cast<size_t>(RecordOffset(0, static_cast<int64_t>(n)));
    EXPECT_EQ(ParseRecord(std::string_view(bytes).substr(at, kRecordSize)), expected) << "record " << n;
  }
  // The view passed here runs on over all the records, yet only the first is parsed.
  EXPECT_EQ(ParseRecord(bytes).name, "0100" + std::string(kNameLength - 4, ' '));
  EXPECT_EQ(ParseRecord(std::string_view(bytes).substr(2 * kRecordSize)).name, longest);
}

TEST(ObjectDatabase, FieldsStandWhereTheReaderLooks) {
  std::string bytes;
  // Each field gets a different value, so two fields that changed places would be noticed.
  AppendRecord({"A", kKindLabel, 0x11223344, 5, 0x55667788, 7, 0x99AA, 0x0BCC}, bytes);
  EXPECT_EQ(Int16At(bytes, kKindAt), kKindLabel);
  EXPECT_EQ(Int32At(bytes, kLineAt), 0x11223344);
  EXPECT_EQ(Int16At(bytes, kModuleAt), 5);
  EXPECT_EQ(Int32At(bytes, kFullCountAt), 0x55667788);
  EXPECT_EQ(Int16At(bytes, kCountAt), 7);
  // 0x99AA is above INT16_MAX and comes back negative; the cast restores the unsigned value for
  // the comparison.
  EXPECT_EQ(static_cast<uint16_t>(Int16At(bytes, kFlagsAt)), 0x99AA);
  EXPECT_EQ(Int16At(bytes, kScopeAt), 0x0BCC);
  EXPECT_EQ(static_cast<uint8_t>(bytes[kLineAt]), 0x44);  // little-endian
  EXPECT_EQ(RecordOffset(100, 1), 100);
  EXPECT_EQ(RecordOffset(100, 32768), 100 + 58LL * 32767);
}

}  // namespace
}  // namespace objectdb
