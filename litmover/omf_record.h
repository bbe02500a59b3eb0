// One record of the Intel/Microsoft Object Module Format, built whole in
// memory: the body is appended field by field, and Finish() puts in front the
// one length field and appends the one checksum, so neither is ever computed
// anywhere else.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace litmover {

// The record types that the two modules of this program use.
enum OmfType : uint8_t {
  kTheadr = 0x80,
  kComent = 0x88,
  kModend = 0x8A,
  kExtdef = 0x8C,
  kPubdef = 0x90,
  kLnames = 0x96,
  kSegdef = 0x98,
  kGrpdef = 0x9A,
  kFixupp = 0x9C,
  kLedata = 0xA0,
};

// The largest body a record can hold: its length field (16 bits) also counts
// the checksum byte.
constexpr size_t kMaxOmfBody = 0xFFFE;

class OmfRecord {
 public:
  explicit OmfRecord(uint8_t type);

  OmfRecord& Byte(uint8_t value);
  OmfRecord& Word(uint16_t value);  // little-endian
  OmfRecord& Bytes(std::string_view bytes);
  // A name: one length byte, then the characters (at most 255 of them).
  OmfRecord& Name(std::string_view name);

  size_t BodySize() const { return body_.size(); }

  // The whole record: type byte, 16-bit length (body and checksum), body,
  // and the checksum that makes all its bytes sum to 0 modulo 256.
  std::string Finish() const;

 private:
  uint8_t type_;
  std::string body_;
};

// Stops the program at once when a record could only be written damaged (a
// name over 255 characters, a body over kMaxOmfBody). Callers check their own
// limits first; this is the last guard, not an error path.
void RequireOmf(bool condition);

}  // namespace litmover
