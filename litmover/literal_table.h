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
  int32_t Slot(std::string_view text, uint32_t hash) const;
  void Rehash(size_t slotCount);

  std::vector<std::string> entries_;
  // Open addressing: number 0 is a free slot. The entry's hash is kept
  // beside its number, so that a probe reads one place.
  struct SlotEntry {
    uint32_t hash = 0;
    int32_t number = 0;
  };
  std::vector<SlotEntry> slots_;
  int32_t capacity_ = 0;
  int32_t textBytes_ = 0;
  int32_t overflowCount_ = 0;
  int32_t segmentFullCount_ = 0;
};

}  // namespace litmover
