/*
 * Reads an OMF object module from its bytes and links such modules into a memory image, strictly
 * enough for tests to rely on its errors. ReadModule checks the length and checksum of each
 * record, then ReadBody takes the fields through a Cursor and adds them to the Module. Records
 * refer to earlier ones by one-based index, so names, segments and groups must come before their
 * use. LinkModules copies each data record to its place and then has Linker patch it. Both return
 * an empty string on success and otherwise a text naming the first fault met.
 */
#include "omf_reader.h"

#include <cstdio>

namespace omftest {
namespace {

// Reads the fields of one record body; any read past its end is an error.
class Cursor {
 public:
  // The view does not own the bytes, so the record body must outlive the cursor. A failure sticks,
  // and failed reads yield 0 or an empty string, so callers may read several fields and ask Failed
  // once afterwards.
  explicit Cursor(std::string_view bytes) : bytes_(bytes) {}
  bool AtEnd() const { return at_ == bytes_.size(); }
  bool Failed() const { return failed_; }
  uint8_t Byte() {
    if (at_ >= bytes_.size()) {
      failed_ = true;
      return 0;
    }
    return static_cast<uint8_t>(bytes_[at_++]);
  }
  uint16_t Word() {
    // The low byte is read in its own statement because C++ does not fix the order in which the
    // two operands of | are evaluated.
    const uint16_t low = Byte();
    return static_cast<uint16_t>(low | (Byte() << 8));
  }
  // An index below 80h takes one byte. Otherwise the top bit is dropped and a second byte follows:
  // 81h 02h is 102h, or 258.
  int Index() {
    const uint8_t first = Byte();
    if (first < 0x80) return first;
    return ((first & 0x7F) << 8) | Byte();
  }
  std::string Name() {
    const uint8_t length = Byte();
    return Take(length);
  }
  std::string Take(size_t count) {
    // at_ never passes the size, so the subtraction cannot wrap. On failure at_ stays where it is,
    // which is why loops that run until AtEnd must also look at Failed.
    if (bytes_.size() - at_ < count) {
      failed_ = true;
      return {};
    }
    std::string result(bytes_.substr(at_, count));
    at_ += count;
    return result;
  }
  std::string Rest() { return Take(bytes_.size() - at_); }

 private:
  std::string_view bytes_;
  size_t at_ = 0;
  bool failed_ = false;
};

std::string Hex(unsigned value) {
  char text[16];
  std::snprintf(text, sizeof text, "%02Xh", value);
  return text;
}

// Indexes start at 1, so 0 counts as undefined too. The error is only ever set here, never
// cleared, so one variable can serve several lookups in a row.
std::string NameAt(const Module& module, int index, std::string& error) {
  if (index < 1 || index > static_cast<int>(module.names.size())) {
    error = "name index " + std::to_string(index) + " undefined";
    return {};
  }
  return module.names[static_cast<size_t>(index) - 1];
}

// Adds the fixups of one FIXUPP body to the data record they patch. Each starts with two bytes
// that hold a flag, the mode, the location type and a 10-bit offset: C5h 10h means
// segment-relative, location 1, offset 110h.
std::string ReadFixups(Cursor& in, DataRecord& target) {
  while (!in.AtEnd()) {
    const uint8_t locatHigh = in.Byte();
    if ((locatHigh & 0x80) == 0) return "THREAD subrecords are not expected";
    Fixup fixup;
    fixup.segmentRelative = (locatHigh & 0x40) != 0;
    fixup.location = (locatHigh >> 2) & 0x0F;
    fixup.dataOffset = static_cast<uint16_t>(((locatHigh & 0x03) << 8) | in.Byte());
    const uint8_t fixData = in.Byte();
    // A set thread bit would mean that the method comes from an earlier THREAD subrecord, and
    // those are refused above.
    if ((fixData & 0x80) != 0 || (fixData & 0x08) != 0) return "fixup threads are not expected";
    fixup.frameMethod = (fixData >> 4) & 0x07;
    // Only frame methods 0 to 2 are followed by a datum. Reading one for the others would swallow
    // the target datum.
    if (fixup.frameMethod < 3) fixup.frameDatum = in.Index();
    fixup.targetMethod = fixData & 0x07;
    fixup.targetDatum = in.Index();
    // Bit 2 set means that no displacement is stored. It is also part of targetMethod, so methods
    // 4 to 6 are 0 to 2 without a displacement.
    if ((fixData & 0x04) == 0) fixup.displacement = in.Word();
    if (in.Failed()) return "FIXUPP subrecord cut short";
    target.fixups.push_back(fixup);
  }
  return {};
}

// Decodes one body by its record type. Whatever was added to the module before an error stays
// there, so the module is of use only after an empty result.
std::string ReadBody(const RawRecord& record, Module& module) {
  Cursor in(record.body);
  std::string error;
  switch (record.type) {
    case 0x80:
      module.name = in.Name();
      break;
    case 0x96:
      while (!in.AtEnd() && !in.Failed()) module.names.push_back(in.Name());
      break;
    case 0x98: {
      Segment segment;
      segment.attributes = in.Byte();
      // The top three bits are the alignment; 0 marks an absolute segment, whose record has
      // further fields that are not read here.
      if ((segment.attributes >> 5) == 0) return "absolute segments are not expected";
      segment.length = in.Word();
      // A length of 65,536 does not fit the word, so this bit adds 10000h to it, and a stored 0
      // then means 65,536.
      if (segment.attributes & 0x02) segment.length += 0x10000;
      segment.name = NameAt(module, in.Index(), error);
      segment.className = NameAt(module, in.Index(), error);
      segment.overlayName = NameAt(module, in.Index(), error);
      module.segments.push_back(segment);
      break;
    }
    case 0x9A: {
      Group group;
      group.name = NameAt(module, in.Index(), error);
      while (!in.AtEnd() && !in.Failed()) {
        if (in.Byte() != 0xFF) return "GRPDEF entry is not a segment index";
        const int segment = in.Index();
        if (segment < 1 || segment > static_cast<int>(module.segments.size()))
          return "GRPDEF names an undefined segment";
        group.segments.push_back(segment);
      }
      module.groups.push_back(group);
      break;
    }
    case 0x8C:
      while (!in.AtEnd() && !in.Failed()) {
        module.externals.push_back(in.Name());
        // The type index is not kept but must be read to reach the next name.
        in.Index();  // type
      }
      break;
    case 0x90: {
      const int group = in.Index();
      const int segment = in.Index();
      if (segment == 0) return "PUBDEF with a frame number is not expected";
      // Group 0 is allowed and means that the symbol belongs to no group, so the group is checked
      // only against the upper bound.
      if (segment > static_cast<int>(module.segments.size()) ||
          group > static_cast<int>(module.groups.size()))
        return "PUBDEF names an undefined segment or group";
      while (!in.AtEnd() && !in.Failed()) {
        Public symbol{group, segment, in.Name(), 0};
        symbol.offset = in.Word();
        in.Index();  // type
        module.publics.push_back(symbol);
      }
      break;
    }
    case 0x88: {
      in.Byte();  // attributes
      if (in.Byte() == 0xA2) module.hasSeparator = true;
      // Takes the comment text so that the check for leftover bytes at the end does not reject the
      // record.
      in.Rest();
      break;
    }
    case 0xA0: {
      DataRecord data;
      data.segment = in.Index();
      if (data.segment < 1 || data.segment > static_cast<int>(module.segments.size()))
        return "LEDATA names an undefined segment";
      data.offset = in.Word();
      data.data = in.Rest();
      module.data.push_back(data);
      break;
    }
    case 0x9C:
      // ReadModule has already stored the current record as the last one, so the one before it is
      // at size - 2. Finding an LEDATA there also means that module.data has an entry to take the
      // fixups.
      if (module.records.size() < 2 || module.records[module.records.size() - 2].type != 0xA0)
        return "FIXUPP does not follow an LEDATA";
      if (std::string fixupError = ReadFixups(in, module.data.back()); !fixupError.empty())
        return fixupError;
      break;
    case 0x8A:
      module.moduleType = in.Byte();
      if (module.moduleType & 0x40) return "a start address is not expected";
      break;
    default:
      return "unexpected record type " + Hex(record.type);
  }
  if (!error.empty()) return error;
  // Tested before the leftover check, because a failed read can leave the cursor short of the end
  // and would then be reported as surplus bytes.
  if (in.Failed()) return "body cut short";
  if (!in.AtEnd()) return "bytes left over in the body";
  return {};
}

}  // namespace

std::string HexBytes(std::string_view bytes) {
  std::string text;
  for (char c : bytes) {
    if (!text.empty()) text += ' ';
    text += Hex(static_cast<uint8_t>(c)).substr(0, 2);
  }
  return text;
}

// Replaces the old content of module and stops at the first fault, so one Module can be reused for
// several reads. Empty input ends in "no MODEND".
std::string ReadModule(std::string_view bytes, Module& module) {
  module = Module{};
  size_t at = 0;
  bool ended = false;
  while (at < bytes.size()) {
    const std::string where = "record " + std::to_string(module.records.size() + 1) + ": ";
    if (ended) return where + "bytes after MODEND";
    if (bytes.size() - at < 4) return where + "shorter than a record header";
    const auto length = static_cast<size_t>(static_cast<uint8_t>(bytes[at + 1]) |
                                            (static_cast<uint8_t>(bytes[at + 2]) << 8));
    // The length counts the checksum, so 0 is impossible; it would also make length - 1 below wrap
    // around.
    if (length < 1) return where + "record length 0 leaves no room for the checksum";
    // At least 4 bytes remain here, so taking off the 3 header bytes cannot wrap.
    if (bytes.size() - at - 3 < length) return where + "record length runs past the end";
    uint8_t sum = 0;
    for (size_t i = at; i < at + 3 + length; ++i) sum = static_cast<uint8_t>(sum + bytes[i]);
    if (sum != 0) return where + "checksum does not make the sum 0 (sum " + Hex(sum) + ")";
    RawRecord record{static_cast<uint8_t>(bytes[at]),
                     std::string(bytes.substr(at + 3, length - 1))};
    // Stored before ReadBody runs, since the FIXUPP case there looks back from the end of this
    // list.
    module.records.push_back(record);
    if (std::string error = ReadBody(record, module); !error.empty())
      return where + Hex(record.type) + " " + error;
    if (record.type == 0x80 && module.records.size() != 1) return where + "THEADR not first";
    if (module.records.size() == 1 && record.type != 0x80) return where + "no THEADR first";
    ended = record.type == 0x8A;
    at += 3 + length;
  }
  if (!ended) return "no MODEND";
  return {};
}

namespace {

// The address is linear, while the frame is a paragraph number: frame 1230h begins at address
// 12300h.
struct Resolved {
  uint32_t address = 0;
  uint16_t frame = 0;
};

// Refers to the caller's lists without copying them. Entry m of placements belongs to entry m of
// modules.
struct Linker {
  const std::vector<const Module*>& modules;
  const std::vector<Placement>& placements;

  // Searches the modules in their given order, and the first public symbol with exactly this name
  // wins; a second definition is not reported.
  std::string External(size_t m, int index, Resolved& out) const {
    const Module& module = *modules[m];
    if (index < 1 || index > static_cast<int>(module.externals.size()))
      return "external index undefined";
    const std::string& name = module.externals[static_cast<size_t>(index) - 1];
    for (size_t other = 0; other < modules.size(); ++other) {
      for (const Public& symbol : modules[other]->publics) {
        if (symbol.name != name) continue;
        const Placement& place = placements[other];
        const auto s = static_cast<size_t>(symbol.segment) - 1;
        out.address = place.segmentBase[s] + symbol.offset;
        // A symbol in a group is addressed from the group's frame, any other from the frame of its
        // segment.
        out.frame = symbol.group != 0 ? place.groupFrame[static_cast<size_t>(symbol.group) - 1]
                                      : place.segmentFrame[s];
        return {};
      }
    }
    return "unresolved external " + name;
  }

  // The thing a datum names: its address and its frame.
  std::string Datum(size_t m, int method, int datum, Resolved& out) const {
    const Module& module = *modules[m];
    const Placement& place = placements[m];
    // The mask folds target methods 4 to 6 onto 0 to 2, as they differ only in having no
    // displacement.
    switch (method & 3) {
      case 0:
        if (datum < 1 || datum > static_cast<int>(module.segments.size()))
          return "segment index undefined";
        out = {place.segmentBase[static_cast<size_t>(datum) - 1],
               place.segmentFrame[static_cast<size_t>(datum) - 1]};
        return {};
      case 1:
        if (datum < 1 || datum > static_cast<int>(module.groups.size()))
          return "group index undefined";
        out.frame = place.groupFrame[static_cast<size_t>(datum) - 1];
        // A group as target means the start of its frame, so its offset is 0 until the
        // displacement is added.
        out.address = out.frame * 16u;
        return {};
      case 2:
        return External(m, datum, out);
      default:
        return "frame or target method " + std::to_string(method) + " not supported";
    }
  }

  // Finds the target address, chooses the frame, and adds the offset from that frame, the frame
  // itself, or both to the field in memory.
  std::string Apply(size_t m, const DataRecord& data, const Fixup& fixup,
                    std::vector<uint8_t>& memory) const {
    if (!fixup.segmentRelative) return "self-relative fixups are not expected";
    Resolved target;
    if (std::string e = Datum(m, fixup.targetMethod, fixup.targetDatum, target); !e.empty())
      return e;
    target.address += static_cast<uint32_t>(fixup.displacement);
    uint16_t frame = 0;
    if (fixup.frameMethod <= 2) {
      Resolved named;
      if (std::string e = Datum(m, fixup.frameMethod, fixup.frameDatum, named); !e.empty())
        return e;
      frame = named.frame;
    } else if (fixup.frameMethod == 4) {
      // Method 4 uses the frame of the segment being patched, and method 5 below that of the
      // target.
      frame = placements[m].segmentFrame[static_cast<size_t>(data.segment) - 1];
    } else if (fixup.frameMethod == 5) {
      frame = target.frame;
    } else {
      return "frame method " + std::to_string(fixup.frameMethod) + " not supported";
    }
    // Location 1 is a 16-bit offset, 2 a segment word and 3 a far pointer of both.
    const int size = fixup.location == 1 ? 2 : fixup.location == 2 ? 2 : fixup.location == 3 ? 4 : 0;
    if (size == 0) return "location type " + std::to_string(fixup.location) + " not supported";
    if (fixup.dataOffset + static_cast<size_t>(size) > data.data.size())
      return "fixup location lies outside its LEDATA";
    // Address 12345h seen from frame 1230h gives 45h. The signed 64-bit type lets a target below
    // its frame come out negative instead of wrapping.
    const int64_t offset = static_cast<int64_t>(target.address) - frame * 16;
    if (offset < 0 || offset > 0xFFFF) return "fixup target lies outside its frame";
    const uint32_t at =
        placements[m].segmentBase[static_cast<size_t>(data.segment) - 1] + data.offset + fixup.dataOffset;
    // Adds to the word already in memory, so what the LEDATA holds there counts as an addend. A
    // carry out of 16 bits is dropped.
    auto add = [&](uint32_t where, uint16_t value) {
      const uint16_t old = static_cast<uint16_t>(memory[where] | (memory[where + 1] << 8));
      const auto sum = static_cast<uint16_t>(old + value);
      memory[where] = static_cast<uint8_t>(sum & 0xFF);
      memory[where + 1] = static_cast<uint8_t>(sum >> 8);
    };
    if (fixup.location == 1 || fixup.location == 3) add(at, static_cast<uint16_t>(offset));
    if (fixup.location == 2) add(at, frame);
    if (fixup.location == 3) add(at + 2, frame);
    return {};
  }
};

}  // namespace

// Starts from 1 MiB of zeros, discarding what memory held. Each placement must give one base and
// frame per segment and one frame per group, because these are looked up by index.
std::string LinkModules(const std::vector<const Module*>& modules,
                        const std::vector<Placement>& placements, std::vector<uint8_t>& memory) {
  memory.assign(0x100000, 0);
  Linker linker{modules, placements};
  for (size_t m = 0; m < modules.size(); ++m) {
    const Module& module = *modules[m];
    const Placement& place = placements[m];
    const std::string where = "module " + module.name + ": ";
    if (place.segmentBase.size() != module.segments.size() ||
        place.segmentFrame.size() != module.segments.size() ||
        place.groupFrame.size() != module.groups.size())
      return where + "placement does not match the module's segments and groups";
    for (size_t s = 0; s < module.segments.size(); ++s) {
      static constexpr uint32_t kAlignment[] = {0, 1, 2, 16, 256, 4, 0, 0};
      // The top three bits select the entry: attribute 48h gives index 2 and an alignment of 2
      // bytes. The zeros stand for codes not handled and must be refused before the division
      // below.
      const uint32_t alignment = kAlignment[module.segments[s].attributes >> 5];
      if (alignment == 0) return where + "unknown alignment";
      const uint32_t base = place.segmentBase[s];
      if (base % alignment != 0) return where + "segment placed against its alignment";
      // The segment must end within 64 KiB of its frame: base 10010h under frame 1000h leaves room
      // for FFF0h bytes. Comparing the base first keeps the subtraction from wrapping.
      if (base < place.segmentFrame[s] * 16u ||
          base - place.segmentFrame[s] * 16u + module.segments[s].length > 0x10000)
        return where + "segment does not fit its frame";
      if (base + module.segments[s].length > memory.size()) return where + "segment beyond 1 MiB";
    }
    for (const DataRecord& data : module.data) {
      const Segment& segment = module.segments[static_cast<size_t>(data.segment) - 1];
      if (data.offset + data.data.size() > segment.length)
        return where + "LEDATA runs past the end of segment " + segment.name;
      const uint32_t base = place.segmentBase[static_cast<size_t>(data.segment) - 1] + data.offset;
      // The bytes must be in place before their fixups, which add to them; copying later would
      // wipe the patches out. Records go in file order, so where two overlap the later one stays.
      for (size_t i = 0; i < data.data.size(); ++i)
        memory[base + i] = static_cast<uint8_t>(data.data[i]);
      for (const Fixup& fixup : data.fixups)
        if (std::string e = linker.Apply(m, data, fixup, memory); !e.empty()) return where + e;
    }
  }
  return {};
}

}  // namespace omftest
