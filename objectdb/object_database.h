// The object database (.ODB): written by BASXREF, read by NUMSHEAR.
// Little-endian numbers, offsets from 0: a 48-byte header, the module-name
// list (one field per module, each ended by CR LF), the 58-byte symbol
// records, and the symbol list (4-byte record numbers from 1). Record n
// stands at RecordsOffset + 58 x (n - 1). NUMSHEAR reads only the signature,
// ModuleCount, NamesOffset, EntryCount, RecordsOffset and ListOffset of the
// header, and Name, Kind, ModuleNumber and Count of a record; it takes the
// labels of each module from the kind-4 entries at the start of the list and
// stops a module's pass at the first entry of a higher kind.
// docs/basxref.md gives every field's meaning.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace objectdb {

constexpr std::string_view kSignature = "XrfDataBase\x1A";
constexpr int16_t kFormatVersion = 1;

constexpr size_t kHeaderSize = 48;
constexpr size_t kRecordSize = 58;
constexpr size_t kListEntrySize = 4;
// The longest text a record's name holds; NUMSHEAR compares no more.
constexpr size_t kNameLength = 40;

// Where each header field stands.
constexpr size_t kModuleCountAt = 12;  // just after the signature
constexpr size_t kNamesOffsetAt = 14;
constexpr size_t kVersionAt = 18;
constexpr size_t kNamesLengthAt = 20;
constexpr size_t kEntryCountAt = 24;
constexpr size_t kRecordsOffsetAt = 26;
constexpr size_t kRecordCountAt = 30;
constexpr size_t kListOffsetAt = 34;
constexpr size_t kListLengthAt = 38;
constexpr size_t kLabelEntriesAt = 42;
static_assert(kModuleCountAt == kSignature.size());

// Where each record field stands.
constexpr size_t kKindAt = 40;
constexpr size_t kLineAt = 42;
constexpr size_t kModuleAt = 46;
constexpr size_t kFullCountAt = 48;
constexpr size_t kCountAt = 52;
constexpr size_t kFlagsAt = 54;
constexpr size_t kScopeAt = 56;

// Record kinds.
constexpr int16_t kKindLabel = 4;          // a line label in a module's own file
constexpr int16_t kKindProcedure = 5;      // SUB, FUNCTION, DEF FN
constexpr int16_t kKindConstant = 6;       // a name that CONST defines
constexpr int16_t kKindName = 7;           // any other name
constexpr int16_t kKindIncludedLabel = 8;  // a line label in an include file

struct Header {
  int16_t moduleCount = 0;
  int32_t namesOffset = 0;
  int16_t version = 0;
  int32_t namesLength = 0;  // of the module-name list, in bytes
  int16_t entryCount = 0;   // what NUMSHEAR reads of the list
  int32_t recordsOffset = 0;
  int32_t recordCount = 0;
  int32_t listOffset = 0;
  int32_t listLength = 0;  // the whole list, even beyond 32767 entries
  int32_t labelEntries = 0;  // of kind 4
  bool operator==(const Header&) const = default;
};

struct Record {
  // Written cut or padded with blanks to kNameLength; read as those bytes.
  std::string_view name;
  int16_t kind = 0;
  int32_t line = 0;
  int16_t module = 0;  // from 1
  int32_t fullCount = 0;
  int16_t count = 0;
  uint16_t flags = 0;
  int16_t scope = 0;
  bool operator==(const Record&) const = default;
};

void AppendInt16(int16_t value, std::string& out);
void AppendInt32(int32_t value, std::string& out);
// The number at bytes[at]; the bytes must be there.
int16_t Int16At(std::string_view bytes, size_t at);
int32_t Int32At(std::string_view bytes, size_t at);

// Appends the kHeaderSize bytes of the header, signature first.
void AppendHeader(const Header& header, std::string& out);
// The fields of a header of at least kHeaderSize bytes (the signature is
// not looked at).
Header ParseHeader(std::string_view bytes);

// Appends the kRecordSize bytes of the record.
void AppendRecord(const Record& record, std::string& out);
// The fields of a record of at least kRecordSize bytes; the name views the
// kNameLength bytes of its field, padding and all.
Record ParseRecord(std::string_view bytes);

// The offset of record number (from 1).
constexpr int64_t RecordOffset(int64_t recordsOffset, int64_t number) {
  return recordsOffset + static_cast<int64_t>(kRecordSize) * (number - 1);
}

// The module name as a field of the name list, quoted when it must be;
// false when no field can hold it (a double quote together with a comma,
// a line end or a leading blank or quote).
bool ModuleNameField(std::string_view name, std::string& field);

}  // namespace objectdb
