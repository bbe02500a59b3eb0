/*
 * Turns the header and the symbol records of the object database into bytes and back, field by
 * field. The appends run in file order and must stay in step with the offsets in
 * object_database.h, by which the parsers find the same fields. Appending adds to what the string
 * already holds; parsing checks no length, so the caller makes sure that a whole header or record
 * is there.
 */
#include "object_database.h"

#include <algorithm>

namespace objectdb {

static_assert(kLabelEntriesAt + 4 + 2 == kHeaderSize, "the header ends with 2 reserved bytes");
static_assert(kScopeAt + 2 == kRecordSize);

// The shifts work on the unsigned form, so a negative value keeps its bits: -2 is 0xFFFE and goes
// out as FE FF.
void AppendInt16(int16_t value, std::string& out) {
  const auto bits = static_cast<uint16_t>(value);
  out += static_cast<char>(bits & 0xFF);
  out += static_cast<char>(bits >> 8);
}

void AppendInt32(int32_t value, std::string& out) {
  const auto bits = static_cast<uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((bits >> shift) & 0xFF);
}

// Without the step through uint8_t, a byte from 0x80 up could be sign-extended and spoil the high
// half: FE 00 must give 254.
int16_t Int16At(std::string_view bytes, size_t at) {
  const auto low = static_cast<uint8_t>(bytes[at]);
  const auto high = static_cast<uint8_t>(bytes[at + 1]);
  return static_cast<int16_t>(static_cast<uint16_t>(low | (high << 8)));
}

int32_t Int32At(std::string_view bytes, size_t at) {
  uint32_t value = 0;
  for (size_t i = 4; i-- > 0;) value = (value << 8) | static_cast<uint8_t>(bytes[at + i]);
  return static_cast<int32_t>(value);
}

void AppendHeader(const Header& header, std::string& out) {
  out.append(kSignature);
  AppendInt16(header.moduleCount, out);
  AppendInt32(header.namesOffset, out);
  AppendInt16(header.version, out);
  AppendInt32(header.namesLength, out);
  AppendInt16(header.entryCount, out);
  AppendInt32(header.recordsOffset, out);
  AppendInt32(header.recordCount, out);
  AppendInt32(header.listOffset, out);
  AppendInt32(header.listLength, out);
  AppendInt32(header.labelEntries, out);
  AppendInt16(0, out);  // reserved
}

Header ParseHeader(std::string_view bytes) {
  Header header;
  header.moduleCount = Int16At(bytes, kModuleCountAt);
  header.namesOffset = Int32At(bytes, kNamesOffsetAt);
  header.version = Int16At(bytes, kVersionAt);
  header.namesLength = Int32At(bytes, kNamesLengthAt);
  header.entryCount = Int16At(bytes, kEntryCountAt);
  header.recordsOffset = Int32At(bytes, kRecordsOffsetAt);
  header.recordCount = Int32At(bytes, kRecordCountAt);
  header.listOffset = Int32At(bytes, kListOffsetAt);
  header.listLength = Int32At(bytes, kListLengthAt);
  header.labelEntries = Int32At(bytes, kLabelEntriesAt);
  return header;
}

void AppendRecord(const Record& record, std::string& out) {
  // Cut or padded, the name fills 40 bytes, so that the kind lands at its offset: 45 bytes lose
  // their last 5, 38 get 2 blanks.
  const std::string_view name = record.name.substr(0, std::min(record.name.size(), kNameLength));
  out.append(name);
  out.append(kNameLength - name.size(), ' ');
  AppendInt16(record.kind, out);
  AppendInt32(record.line, out);
  AppendInt16(record.module, out);
  AppendInt32(record.fullCount, out);
  AppendInt16(record.count, out);
  AppendInt16(static_cast<int16_t>(record.flags), out);
  AppendInt16(record.scope, out);
}

Record ParseRecord(std::string_view bytes) {
  Record record;
  // A view into the caller's bytes, valid only as long as they are.
  record.name = bytes.substr(0, kNameLength);
  record.kind = Int16At(bytes, kKindAt);
  record.line = Int32At(bytes, kLineAt);
  record.module = Int16At(bytes, kModuleAt);
  record.fullCount = Int32At(bytes, kFullCountAt);
  record.count = Int16At(bytes, kCountAt);
  record.flags = static_cast<uint16_t>(Int16At(bytes, kFlagsAt));
  record.scope = Int16At(bytes, kScopeAt);
  return record;
}

bool ModuleNameField(std::string_view name, std::string& field) {
  // A double quote inside a name that needs no quoting, as in A"B, goes out bare. Only a name that
  // must be quoted fails over one, and field is then left as it was.
  const bool quote = name.empty() || name.find_first_of(",\r\n") != std::string_view::npos ||
                     name.front() == ' ' || name.front() == '"';
  if (!quote) {
    field.assign(name);
    return true;
  }
  if (name.find('"') != std::string_view::npos) return false;
  field = "\"";
  field += name;
  field += '"';
  return true;
}

}  // namespace objectdb
