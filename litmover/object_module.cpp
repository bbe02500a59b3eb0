// The object module of the literals: one OMF record at a time.
//   WriteObjectModule    writes the module's file
//   ObjectModuleRecords  its records, built whole in memory
//   CodeSegmentSize      the size of its code segment (41 + N + T)
#include "object_module.h"

#include "common/errors.h"
#include "common/files.h"
#include "common/replacement.h"
#include "common/text.h"
#include "omf_record.h"
#include "state.h"

namespace litmover {
namespace {


// The literal function's code and its one trailing byte (record 7).
constexpr int kCodeBytes = 40;
constexpr uint16_t kTableOffset = 40;
// Table bytes per LEDATA record.
constexpr size_t kTablePiece = 1020;

std::string LiteralFunctionCode(uint16_t uniqueCount) {
  std::string code(
      "\x8B\xDC"              // 0  mov bx,sp
      "\x8B\x4F\x04"          // 2  mov cx,[bx+4]      the argument
      "\xE3\x1C"              // 5  jcxz 35
      "\x81\xF9\x00\x00"      // 7  cmp cx,N
      "\x76\x04"              // 11 jbe 17             unsigned: negatives are out of range
      "\x33\xC9"              // 13 xor cx,cx
      "\xEB\x12"              // 15 jmp 35
      "\xFC"                  // 17 cld
      "\xBE\x00\x00"          // 18 mov si,table       fixup 1
      "\x32\xE4"              // 21 xor ah,ah
      "\x49"                  // 23 dec cx
      "\xE3\x07"              // 24 jcxz 33
      "\x2E\xAC"              // 26 lods byte cs:[si]
      "\x03\xF0"              // 28 add si,ax
      "\x49"                  // 30 dec cx
      "\xEB\xF7"              // 31 jmp 24
      "\x8C\xC9"              // 33 mov cx,cs
      "\xEA\x00\x00\x00\x00"  // 35 jmp far LITMOVERKRNL  fixup 2
      "\x00",                 // 40 where the table begins
      kCodeBytes + 1);
  code[9] = static_cast<char>(uniqueCount & 0xFF);
  code[10] = static_cast<char>(uniqueCount >> 8);
  return code;
}

std::string UpperCaseAscii(std::string_view text, bool upper) {
  std::string result(text);
  for (char& c : result) {
    if (upper) c = dos::UpperChar(c);
    if (!upper && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return result;
}

}  // namespace

int32_t CodeSegmentSize(int32_t uniqueCount, int32_t literalBytes) {
  return kCodeBytes + 1 + uniqueCount + literalBytes;
}

std::vector<std::string> ObjectModuleRecords(std::string_view baseName,
                                             const std::vector<std::string>& literals) {
  int64_t textBytes = 0;
  for (const std::string& literal : literals) {
    RequireOmf(literal.size() <= 255);
    textBytes += static_cast<int64_t>(literal.size());
  }
  const int64_t segmentSize = kCodeBytes + 1 + static_cast<int64_t>(literals.size()) + textBytes;
  RequireOmf(segmentSize <= kMaxCodeSegment && baseName.size() <= kMaxBaseName);
  const std::string upperBase = UpperCaseAscii(baseName, true);

  std::vector<std::string> records;
  records.push_back(OmfRecord(kTheadr).Name(UpperCaseAscii(baseName, false) + ".ASM").Finish());
  records.push_back(OmfRecord(kLnames)
                        .Name("")
                        .Name("DGROUP")
                        .Name(upperBase + "_TEXT")
                        .Name("DATA")
                        .Name("CODE")
                        .Name("_DATA")
                        .Finish());
  // Word-aligned, public, 16-bit; names 3 (BASE_TEXT), 5 (CODE), 1 (none).
  records.push_back(OmfRecord(kSegdef)
                        .Byte(0x48)
                        .Word(static_cast<uint16_t>(segmentSize))
                        .Byte(3)
                        .Byte(5)
                        .Byte(1)
                        .Finish());
  records.push_back(OmfRecord(kExtdef).Name("LITMOVERKRNL").Byte(0).Finish());
  records.push_back(
      OmfRecord(kPubdef).Byte(0).Byte(1).Name(upperBase + "CS").Word(0).Byte(0).Finish());
  // Link pass separator.
  records.push_back(OmfRecord(kComent).Byte(0x00).Byte(0xA2).Byte(0x01).Finish());
  records.push_back(OmfRecord(kLedata)
                        .Byte(1)
                        .Word(0)
                        .Bytes(LiteralFunctionCode(static_cast<uint16_t>(literals.size())))
                        .Finish());
  records.push_back(OmfRecord(kFixupp)
                        // The table's offset into mov si at 19, wherever the segment lands.
                        .Bytes(std::string_view("\xC4\x13\x00\x01\x01\x28\x00", 7))
                        // The far jump at 36 to LITMOVERKRNL.
                        .Bytes(std::string_view("\xCC\x24\x26\x01\x01", 5))
                        .Finish());

  std::string table;
  table.reserve(static_cast<size_t>(segmentSize));
  for (const std::string& literal : literals) {
    table.push_back(static_cast<char>(literal.size()));
    table.append(literal);
  }
  // An empty table still gets its one (empty) record; a table of an exact
  // multiple of the piece size gets no empty record after the last.
  size_t start = 0;
  do {
    const std::string_view piece = std::string_view(table).substr(start, kTablePiece);
    records.push_back(OmfRecord(kLedata)
                          .Byte(1)
                          .Word(static_cast<uint16_t>(kTableOffset + start))
                          .Bytes(piece)
                          .Finish());
    start += kTablePiece;
  } while (start < table.size());

  records.push_back(OmfRecord(kModend).Byte(0x00).Finish());
  return records;
}

ObjectModuleResult WriteObjectModule(std::string_view objectName, std::string_view baseName,
                                     const std::vector<std::string>& literals,
                                     int32_t& literalBytes) {
  // Built before the file is touched, so a module that cannot be written
  // whole stops the program without deleting anything.
  const std::vector<std::string> records = ObjectModuleRecords(baseName, literals);

  dos::OpenReplacement(objectName, kObjectFile);
  if (dos::LastError() != 0) return ObjectModuleResult::CannotOpen;

  for (const std::string& literal : literals) literalBytes += static_cast<int32_t>(literal.size());

  for (const std::string& record : records) {
    dos::WriteBytes(kObjectFile, record);
    if (dos::LastError() != 0) return ObjectModuleResult::WriteFailed;
  }
  return ObjectModuleResult::Written;
}

}  // namespace litmover
