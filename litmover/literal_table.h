// The table of distinct literals: numbered from 1 in order of first
// appearance, with a fixed capacity per pass. A hash index beside the entry
// array makes each lookup constant time on average.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace litmover {

// The capacity check: the entry references (4 bytes each) and a reserve of
// 1282 bytes must fit into the free string storage.
bool HasRoomForLiterals(int32_t capacity, int32_t freeStringSpace);

class LiteralTable {
 public:
  // An empty table with room for exactly capacity entries (none when the
  // capacity is not positive). The overflow counts start at 0.
  void Allocate(int32_t capacity);
  void Release();
  // Drops the entries and keeps the capacity and the counts; the numbering
  // starts again at 1.
  void Clear();

  // The number of text, 0 when it is new and cannot be added: the table is
  // full (counted in OverflowCount), or its entry would push the code segment
  // of the object module past 64K (counted in SegmentFullCount).
  int16_t FindOrAdd(std::string_view text);

  int16_t UniqueCount() const { return static_cast<int16_t>(entries_.size()); }
  int32_t OverflowCount() const { return overflowCount_; }
  int32_t SegmentFullCount() const { return segmentFullCount_; }
  int32_t Capacity() const { return capacity_; }
  // Entry 1 first.
  const std::vector<std::string>& Entries() const { return entries_; }

 private:
  // Open addressing over slots of 8 bytes, number 0 a free slot. A slot
  // tells its text without a look at the entries.
  struct SlotEntry {
    uint16_t tag = 0;  // the upper half of the text's hash
    int16_t number = 0;
    uint16_t offset = 0;  // of the text in texts_
    uint16_t length = 0;
  };

  int32_t Slot(std::string_view text, uint32_t hash) const;
  std::string_view TextOf(const SlotEntry& slot) const;
  void Rehash(size_t slotCount);

  std::vector<std::string> entries_;
  // The texts of the entries end to end, where a lookup compares them: far
  // fewer bytes to keep at hand than the entries. They fit the code
  // segment, so 16 bits reach every place.
  std::string texts_;
  std::vector<SlotEntry> slots_;
  int32_t capacity_ = 0;
  int32_t overflowCount_ = 0;
  int32_t segmentFullCount_ = 0;
};

}  // namespace litmover
