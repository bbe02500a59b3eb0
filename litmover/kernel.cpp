#include "kernel.h"

#include <cstdint>

#include "omf_record.h"

namespace litmover {
namespace {

// LNAMES indices.
constexpr uint8_t kNoName = 1, kDgroupName = 2, kDataSegName = 3, kDataClassName = 4,
                  kCodeSegName = 5, kCodeClassName = 6;
// SEGDEF and GRPDEF indices.
constexpr uint8_t kDataSegment = 1, kCodeSegment = 2, kDgroup = 1;

// _DATA: the descriptor (length word, text offset word), then the buffer.
constexpr uint16_t kDescriptor = 0;
constexpr uint16_t kBuffer = 4;
constexpr uint16_t kDataSize = kBuffer + 255;

// The routine; the three DGROUP offsets at 8, 24 and 27 are fixed up.
constexpr char kCode[] =
    "\xFC"          // 0  cld
    "\x06"          // 1  push es
    "\x57"          // 2  push di
    "\x8C\xD8"      // 3  mov ax,ds
    "\x8E\xC0"      // 5  mov es,ax
    "\xBF\x00\x00"  // 7  mov di,buffer
    "\x31\xC0"      // 10 xor ax,ax           AH stays 0: the length is a byte
    "\xE3\x09"      // 12 jcxz 23             out of range: the empty text
    "\x1E"          // 14 push ds
    "\x8E\xD9"      // 15 mov ds,cx
    "\xAC"          // 17 lodsb               the length byte
    "\x89\xC1"      // 18 mov cx,ax
    "\xF3\xA4"      // 20 rep movsb           the characters into the buffer
    "\x1F"          // 22 pop ds
    "\xA3\x00\x00"  // 23 mov [descriptor],ax
    "\xB8\x00\x00"  // 26 mov ax,descriptor
    "\x5F"          // 29 pop di
    "\x07"          // 30 pop es
    "\xCA\x02\x00"  // 31 retf 2              removes the argument
    ;
constexpr uint16_t kCodeSize = sizeof(kCode) - 1;

// A 16-bit offset in DGROUP of a place in _DATA, at the given offset of the
// preceding LEDATA: segment-relative, frame the group, target the segment
// with a displacement.
void DgroupOffsetFixup(OmfRecord& fixupp, uint16_t at, uint16_t displacement) {
  fixupp.Byte(static_cast<uint8_t>(0xC4 | (at >> 8)))
      .Byte(static_cast<uint8_t>(at & 0xFF))
      .Byte(0x10)
      .Byte(kDgroup)
      .Byte(kDataSegment)
      .Word(displacement);
}

}  // namespace

std::vector<std::string> KernelModuleRecords() {
  std::vector<std::string> records;
  records.push_back(OmfRecord(kTheadr).Name("lmkrnl.ASM").Finish());
  records.push_back(OmfRecord(kLnames)
                        .Name("")
                        .Name("DGROUP")
                        .Name("_DATA")
                        .Name("DATA")
                        .Name("LMKRNL_TEXT")
                        .Name("CODE")
                        .Finish());
  // Both word-aligned, public, 16-bit.
  records.push_back(OmfRecord(kSegdef)
                        .Byte(0x48)
                        .Word(kDataSize)
                        .Byte(kDataSegName)
                        .Byte(kDataClassName)
                        .Byte(kNoName)
                        .Finish());
  records.push_back(OmfRecord(kSegdef)
                        .Byte(0x48)
                        .Word(kCodeSize)
                        .Byte(kCodeSegName)
                        .Byte(kCodeClassName)
                        .Byte(kNoName)
                        .Finish());
  records.push_back(OmfRecord(kGrpdef).Byte(kDgroupName).Byte(0xFF).Byte(kDataSegment).Finish());
  records.push_back(
      OmfRecord(kPubdef).Byte(0).Byte(kCodeSegment).Name(kKernelName).Word(0).Byte(0).Finish());
  // Link pass separator.
  records.push_back(OmfRecord(kComent).Byte(0x00).Byte(0xA2).Byte(0x01).Finish());

  // The descriptor: length 0, text at the buffer. The buffer itself needs no
  // data; the linker leaves it 0.
  records.push_back(
      OmfRecord(kLedata).Byte(kDataSegment).Word(kDescriptor).Word(0).Word(0).Finish());
  OmfRecord dataFixups(kFixupp);
  DgroupOffsetFixup(dataFixups, kDescriptor + 2, kBuffer);
  records.push_back(dataFixups.Finish());

  records.push_back(OmfRecord(kLedata)
                        .Byte(kCodeSegment)
                        .Word(0)
                        .Bytes(std::string_view(kCode, kCodeSize))
                        .Finish());
  OmfRecord codeFixups(kFixupp);
  DgroupOffsetFixup(codeFixups, 8, kBuffer);
  DgroupOffsetFixup(codeFixups, 24, kDescriptor);
  DgroupOffsetFixup(codeFixups, 27, kDescriptor);
  records.push_back(codeFixups.Finish());

  records.push_back(OmfRecord(kModend).Byte(0x00).Finish());
  return records;
}

}  // namespace litmover
