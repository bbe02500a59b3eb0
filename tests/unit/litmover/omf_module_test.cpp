// The object module record by record: the bytes of the worked example, the
// cutting of the table into records, and the module read back and linked.
#include <gtest/gtest.h>

#include "object_module.h"
#include "omf_fixtures.h"
#include "omf_reader.h"
#include "omf_record.h"

namespace {

using litmover::ObjectModuleRecords;

// Holds references only, so the DataRecord must outlive the view. Word reads low byte first
// without a bounds check; the casts to uint8_t keep bytes from 80h up from being sign-extended.
struct DataRecordView {
  const omftest::DataRecord& record;
  const std::string& data = record.data;
  size_t Word(size_t at) const {
    return static_cast<uint8_t>(data[at]) | (static_cast<uint8_t>(data[at + 1]) << 8);
  }
};
using omftest::HexBytes;

TEST(OmfRecord, LengthCountsBodyAndChecksumAndAllBytesSumToZero) {
  struct Case {
    uint8_t type;
    std::string body;
    std::string expected;  // empty: only length and sum are checked
  };
  // In the first case A0h + 01h is A1h, and the checksum 5Fh brings the sum to 100h, which is 0 in
  // a byte.
  const Case cases[] = {
      {0xA0, "", "A0 01 00 5F"},
      {0x88, std::string("\x00\xA2\x01", 3), "88 04 00 00 A2 01 D1"},
      {0x8A, std::string(1, '\0'), "8A 02 00 00 74"},
      {0xA0, std::string(1024, '\xFF'), ""},
  };
  for (const Case& c : cases) {
    const std::string record = litmover::OmfRecord(c.type).Bytes(c.body).Finish();
    // Four bytes surround the body: the type, the two length bytes and the checksum. The length
    // field leaves out the type and itself, so it is the body size plus 1.
    ASSERT_EQ(record.size(), c.body.size() + 4);
    EXPECT_EQ(static_cast<uint8_t>(record[0]), c.type);
    EXPECT_EQ(static_cast<uint8_t>(record[1]) | (static_cast<uint8_t>(record[2]) << 8),
              static_cast<int>(c.body.size() + 1));
    uint8_t sum = 0;
    for (char b : record) sum = static_cast<uint8_t>(sum + b);
    EXPECT_EQ(sum, 0);
    if (!c.expected.empty()) {
      EXPECT_EQ(HexBytes(record), c.expected);
    }
  }
}

TEST(OmfRecord, TypedFieldsAreLittleEndianAndNamesLengthPrefixed) {
  const std::string record = litmover::OmfRecord(0x90).Word(0x1234).Name("AB").Byte(7).Finish();
  // The checksum is the tenth byte and is copied from the record itself, so this line tests the
  // fields alone; the test above covers the sum.
  EXPECT_EQ(HexBytes(record), "90 07 00 34 12 02 41 42 07 " + HexBytes(record.substr(9)));
  // An empty name still takes its length byte, so the body is one byte long.
  EXPECT_EQ(HexBytes(litmover::OmfRecord(0x96).Name("").Finish()), "96 02 00 00 68");
}

// The design's worked example: PROG with Yes, No and Cancel.
TEST(ObjectModule, YesNoCancelModuleByteForByte) {
  const std::vector<std::string> records = ObjectModuleRecords("PROG", {"Yes", "No", "Cancel"});
  const std::vector<std::string> expected = {
      "80 0A 00 08 70 72 6F 67 2E 41 53 4D A7",
      "96 23 00 00 06 44 47 52 4F 55 50 09 50 52 4F 47 5F 54 45 58 54 04 44 41 54 41 04 43 4F "
      "44 45 05 5F 44 41 54 41 D0",
      "98 07 00 48 37 00 03 05 01 D9",
      "8C 0F 00 0C 4C 49 54 4D 4F 56 45 52 4B 52 4E 4C 00 B0",
      "90 0D 00 00 01 06 50 52 4F 47 43 53 00 00 00 8E",
      "88 04 00 00 A2 01 D1",
      "A0 2D 00 01 00 00 8B DC 8B 4F 04 E3 1C 81 F9 03 00 76 04 33 C9 EB 12 FC BE 00 00 32 E4 49 "
      "E3 07 2E AC 03 F0 49 EB F7 8C C9 EA 00 00 00 00 00 C4",
      "9C 0D 00 C4 13 00 01 01 28 00 CC 24 26 01 01 3E",
      "A0 12 00 01 28 00 03 59 65 73 02 4E 6F 06 43 61 6E 63 65 6C E6",
      "8A 02 00 00 74",
  };
  // Stops the test on a wrong count, because the loop below indexes expected by the position in
  // records.
  ASSERT_EQ(records.size(), expected.size());
  for (size_t i = 0; i < records.size(); ++i) EXPECT_EQ(HexBytes(records[i]), expected[i]) << i;
}

TEST(ObjectModule, NamesComeFromTheBaseName) {
  omftest::Module module;
  ASSERT_EQ(omftest::ReadModule(omftest::Joined(ObjectModuleRecords("MY_PROG2", {"Hello"})), module), "");
  // Only the module name is put in lower case; the segment and public names keep the case they
  // were given.
  EXPECT_EQ(module.name, "my_prog2.ASM");
  EXPECT_EQ(module.names, (std::vector<std::string>{"", "DGROUP", "MY_PROG2_TEXT", "DATA", "CODE", "_DATA"}));
  ASSERT_EQ(module.segments.size(), 1u);
  EXPECT_EQ(module.segments[0].name, "MY_PROG2_TEXT");
  EXPECT_EQ(module.segments[0].className, "CODE");
  // 48h is alignment code 2, word, in the top three bits and combine type 2, public, in bits 2 to
  // 4.
  EXPECT_EQ(module.segments[0].attributes, 0x48);
  ASSERT_EQ(module.publics.size(), 1u);
  EXPECT_EQ(module.publics[0].name, "MY_PROG2CS");
  EXPECT_EQ(module.publics[0].segment, 1);
  EXPECT_EQ(module.publics[0].offset, 0);
  EXPECT_EQ(module.externals, std::vector<std::string>{"LITMOVERKRNL"});
  EXPECT_TRUE(module.groups.empty());
  EXPECT_TRUE(module.hasSeparator);
  EXPECT_EQ(module.moduleType, 0);
}

// How the table is cut into LEDATA records, and the segment length.
TEST(ObjectModule, TableRecordsAtTheirOffsetsAndSegmentLength) {
  struct Piece {
    uint16_t offset;
    size_t bytes;
    bool operator==(const Piece&) const = default;
  };
  struct Case {
    size_t tableBytes;
    size_t pieceCount;
    Piece last;
  };
  // A full piece is 1020 bytes, so 1021 spills one byte into a second record at 40 + 1020 = 1060.
  // An empty table still gets a record with no data. The largest table has 64 full pieces and a
  // last one of 65494 - 65280 = 214 bytes.
  const Case cases[] = {
      {0, 1, {40, 0}},
      {11, 1, {40, 11}},
      {1020, 1, {40, 1020}},
      {1021, 2, {1060, 1}},
      {2040, 2, {1060, 1020}},
      // The largest table: a segment of exactly 65,535 bytes.
      {65535 - 41, 65, {40 + 64 * 1020, 65494 - 64 * 1020}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tableBytes);
    const std::vector<std::string> literals = omftest::LiteralsForTable(c.tableBytes);
    omftest::Module module;
    ASSERT_EQ(omftest::ReadModule(omftest::Joined(ObjectModuleRecords("PROG", literals)), module), "");
    ASSERT_EQ(module.segments.size(), 1u);
    EXPECT_EQ(module.segments[0].length, 41 + c.tableBytes);
    // The second argument counts characters only, so the one length byte of each literal is taken
    // off the table size.
    EXPECT_EQ(litmover::CodeSegmentSize(static_cast<int32_t>(literals.size()),
                                        static_cast<int32_t>(c.tableBytes - literals.size())),
              static_cast<int32_t>(41 + c.tableBytes));
    // The first data record is the code; the table's pieces follow it.
    ASSERT_EQ(module.data.size(), c.pieceCount + 1);
    const DataRecordView code{module.data[0]};
    EXPECT_EQ(code.data.size(), 41u);
    EXPECT_EQ(code.Word(9), literals.size()) << "the upper bound in cmp cx,N";
    std::string table;
    for (size_t i = 1; i < module.data.size(); ++i) {
      const Piece piece{module.data[i].offset, module.data[i].data.size()};
      // The table starts at 40 although the code record has 41 bytes, so its first byte lands on
      // the last byte of that record. Loading them in the order of the file lets the table win.
      EXPECT_EQ(piece.offset, 40 + table.size()) << "pieces follow one another";
      if (i + 1 < module.data.size()) {
        EXPECT_EQ(piece.bytes, 1020u);
      } else {
        EXPECT_TRUE(piece == c.last) << piece.offset << " " << piece.bytes;
      }
      table += module.data[i].data;
    }
    std::string expected;
    for (const std::string& literal : literals) expected += static_cast<char>(literal.size()) + literal;
    EXPECT_TRUE(table == expected);
  }
}

TEST(ObjectModule, CodeSegmentSizeIs41PlusCountPlusBytes) {
  EXPECT_EQ(litmover::CodeSegmentSize(0, 0), 41);
  EXPECT_EQ(litmover::CodeSegmentSize(3, 11), 55);
  EXPECT_EQ(litmover::CodeSegmentSize(8191, 57303), 65535);
  // One byte beyond the limit is reported as 65536, neither wrapped nor capped, so a caller can
  // compare the result with 65535.
  EXPECT_EQ(litmover::CodeSegmentSize(8191, 57304), 65536);
}

// A module that could only be written damaged is refused before the file is
// touched; the limits themselves are still written.
TEST(ObjectModuleDeathTest, RefusesWhatItCannotWriteWhole) {
  // This style runs the test program anew for each death check instead of going on from a forked
  // copy.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  std::vector<std::string> tooLarge = omftest::LiteralsForTable(65535 - 41);
  // The table already fills the segment to 65,535 bytes; "X" adds two more, its length byte and
  // itself.
  tooLarge.push_back("X");
  EXPECT_DEATH(ObjectModuleRecords("PROG", tooLarge), "");
  EXPECT_DEATH(ObjectModuleRecords("PROG", {std::string(256, 'a')}), "");
  // With "_TEXT" the segment name would have 256 characters, one more than a length byte can
  // state. The 250 characters used below give exactly 255.
  EXPECT_DEATH(ObjectModuleRecords(std::string(251, 'P'), {"Hello"}), "");

  omftest::Module module;
  EXPECT_EQ(omftest::ReadModule(omftest::Joined(ObjectModuleRecords("PROG", {std::string(255, 'a')})), module), "");
  EXPECT_EQ(omftest::ReadModule(omftest::Joined(ObjectModuleRecords(std::string(250, 'P'), {"Hello"})), module), "");
  EXPECT_EQ(module.names[2], std::string(250, 'P') + "_TEXT");
}

}  // namespace

namespace {

// The reader must see damage, or the tests above prove nothing.
TEST(OmfReader, RejectsDamagedModules) {
  const std::string good = omftest::Joined(ObjectModuleRecords("PROG", {"Yes", "No", "Cancel"}));
  struct Case {
    const char* what;
    std::string bytes;
    const char* error;
  };
  std::string badSum = good;
  // Byte 20 lies in the second record, since THEADR takes the first 13 bytes. Raising it by 1
  // makes that record's sum 1.
  badSum[20] = static_cast<char>(badSum[20] + 1);
  std::string longLength = good;
  longLength[1] = static_cast<char>(longLength[1] + 1);  // THEADR claims one byte more
  // MODEND takes the last 5 bytes, so cutting 5 removes it whole, while cutting 9 also takes 4
  // bytes from the LEDATA before it. The 13 bytes appended in the last case are a complete THEADR.
  const Case cases[] = {
      {"changed byte", badSum, "checksum"},
      {"length too long", longLength, ""},
      {"cut short", good.substr(0, good.size() - 9), "runs past the end"},
      {"no MODEND", good.substr(0, good.size() - 5), "no MODEND"},
      {"after MODEND", good + good.substr(0, 13), "after MODEND"},
  };
  for (const Case& c : cases) {
    omftest::Module module;
    const std::string error = omftest::ReadModule(c.bytes, module);
    EXPECT_NE(error, "") << c.what;
    // An empty expected text is found in every string, so for "length too long" only the presence
    // of an error counts.
    EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
  }
  omftest::Module module;
  // The undamaged module must pass, or the errors above could have another cause.
  EXPECT_EQ(omftest::ReadModule(good, module), "");
}

}  // namespace
