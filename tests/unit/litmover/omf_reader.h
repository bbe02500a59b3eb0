// A small reader and linker for the OMF modules of the tests: it checks
// every record's length and checksum, decodes the records the two modules
// use, places segments where a test says and applies the fixups as a linker
// would. Anything it does not understand is an error, not a guess.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace omftest {

struct RawRecord {
  uint8_t type = 0;
  std::string body;  // without type, length and checksum
};

struct Segment {
  uint8_t attributes = 0;
  uint32_t length = 0;
  std::string name, className, overlayName;
};

struct Group {
  std::string name;
  std::vector<int> segments;  // 1-based segment indices
};

struct Public {
  int group = 0, segment = 0;  // 1-based; 0 = none
  std::string name;
  uint16_t offset = 0;
};

struct Fixup {
  bool segmentRelative = false;
  int location = 0;  // 1 = 16-bit offset, 3 = 32-bit far pointer
  uint16_t dataOffset = 0;
  int frameMethod = 0, frameDatum = 0;
  int targetMethod = 0, targetDatum = 0;  // method 0..2 (4..6 = without displacement)
  int32_t displacement = 0;
};

struct DataRecord {
  int segment = 0;  // 1-based
  uint16_t offset = 0;
  std::string data;
  std::vector<Fixup> fixups;
};

struct Module {
  std::string name;  // THEADR
  std::vector<RawRecord> records;
  std::vector<std::string> names;  // LNAMES; names[0] is index 1
  std::vector<Segment> segments;
  std::vector<Group> groups;
  std::vector<std::string> externals;
  std::vector<Public> publics;
  std::vector<DataRecord> data;
  bool hasSeparator = false;  // COMENT class A2h
  uint8_t moduleType = 0xFF;  // MODEND
};

// Reads a whole module. Empty result: good; otherwise what was wrong.
std::string ReadModule(std::string_view bytes, Module& module);

// Where the "linker" put one module's segments and groups: linear address
// and frame paragraph per segment (its offset in the frame is base - 16 *
// frame), frame paragraph per group.
struct Placement {
  std::vector<uint32_t> segmentBase;
  std::vector<uint16_t> segmentFrame;
  std::vector<uint16_t> groupFrame;
};

// Copies every module's data into memory (a 1 MiB image) at the placed
// addresses and applies its fixups; externals are resolved against the
// publics of all modules. Checks alignment, that data stays inside its
// segment and that every fixup target lies inside its frame. Empty result:
// good.
std::string LinkModules(const std::vector<const Module*>& modules,
                        const std::vector<Placement>& placements, std::vector<uint8_t>& memory);

std::string HexBytes(std::string_view bytes);

}  // namespace omftest
