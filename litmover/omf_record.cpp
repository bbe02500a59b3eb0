/*
 * Builds one OMF record: the chained calls append to body_, and Finish wraps it with type, length
 * and checksum. A broken size limit aborts the program.
 */
#include "omf_record.h"

#include <cstdlib>

namespace litmover {

void RequireOmf(bool condition) {
  if (!condition) std::abort();
}

OmfRecord::OmfRecord(uint8_t type) : type_(type) {}

OmfRecord& OmfRecord::Byte(uint8_t value) {
  body_.push_back(static_cast<char>(value));
  return *this;
}

OmfRecord& OmfRecord::Word(uint16_t value) {
  Byte(static_cast<uint8_t>(value & 0xFF));
  return Byte(static_cast<uint8_t>(value >> 8));
}

OmfRecord& OmfRecord::Bytes(std::string_view bytes) {
  body_.append(bytes);
  return *this;
}

OmfRecord& OmfRecord::Name(std::string_view name) {
  RequireOmf(name.size() <= 255);
  Byte(static_cast<uint8_t>(name.size()));
  return Bytes(name);
}

std::string OmfRecord::Finish() const {
  RequireOmf(body_.size() <= kMaxOmfBody);
  // The length counts the body and the checksum byte, but not the three header bytes.
  const auto length = static_cast<uint16_t>(body_.size() + 1);
  std::string record;
  record.reserve(body_.size() + 4);
  record.push_back(static_cast<char>(type_));
  record.push_back(static_cast<char>(length & 0xFF));
  record.push_back(static_cast<char>(length >> 8));
  record.append(body_);
  // Makes all bytes of the record sum to 0 modulo 256: 0x80, 0x01, 0x00 gives 0x7F.
  uint8_t checksum = 0;
  for (char c : record) checksum = static_cast<uint8_t>(checksum - static_cast<uint8_t>(c));
  record.push_back(static_cast<char>(checksum));
  return record;
}

}  // namespace litmover
