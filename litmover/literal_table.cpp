/*
 * Gives each distinct text a number from 1 and keeps it for the object module. FindOrAdd hashes
 * the text and lets Slot probe the index, which compares against the bytes packed in texts_; a new
 * text is stored only if the segment and the capacity allow it. entries_, texts_ and slots_
 * describe the same entries and must change together.
 */
#include "literal_table.h"

#include <cstring>

#include "object_module.h"

namespace litmover {

namespace {

constexpr int32_t kStringReserve = 1282;
constexpr int32_t kBytesPerEntry = 4;
constexpr int32_t kLargestSegment = 65535;
constexpr size_t kFirstSlotCount = 64;

uint32_t HashOf(std::string_view text) {
  uint32_t hash = 2166136261u;  // FNV-1a
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return hash;
}

}  // namespace

// With 1290 free bytes, (1290 - 1282) / 4 = 2, so a capacity of 2 passes and 3 fails.
bool HasRoomForLiterals(int32_t capacity, int32_t freeStringSpace) {
  // Division toward zero, as the check is defined.
  return (static_cast<int64_t>(freeStringSpace) - kStringReserve) / kBytesPerEntry >= capacity;
}

void LiteralTable::Allocate(int32_t capacity) {
  Release();
  capacity_ = capacity > 0 ? capacity : 0;
}

void LiteralTable::Release() {
  entries_ = {};
  texts_ = {};
  slots_ = {};
  capacity_ = 0;
  overflowCount_ = 0;
  segmentFullCount_ = 0;
}

void LiteralTable::Clear() {
  entries_.clear();
  texts_.clear();
  // Old slots point into the cleared texts_, so they are zeroed; the slot count stays.
  slots_.assign(slots_.size(), SlotEntry{});
}

std::string_view LiteralTable::TextOf(const SlotEntry& slot) const {
  return std::string_view(texts_).substr(slot.offset, slot.length);
}

// Returns the slot holding text, or the free slot where it belongs. The mask needs a power-of-two
// slot count, and the loop ends only because a free slot remains.
int32_t LiteralTable::Slot(std::string_view text, uint32_t hash) const {
  const size_t mask = slots_.size() - 1;
  const auto tag = static_cast<uint16_t>(hash >> 16);
  for (size_t i = hash & mask;; i = (i + 1) & mask) {
    const SlotEntry& slot = slots_[i];
    if (slot.number == 0) return static_cast<int32_t>(i);
    if (slot.tag == tag && slot.length == text.size() &&
        std::memcmp(texts_.data() + slot.offset, text.data(), text.size()) == 0)
      return static_cast<int32_t>(i);
  }
}

void LiteralTable::Rehash(size_t slotCount) {
  std::vector<SlotEntry> old(slotCount);
  old.swap(slots_);
  const size_t mask = slotCount - 1;
  for (const SlotEntry& entry : old) {
    if (entry.number == 0) continue;
    // The entries are distinct, so the first free slot will do without comparing texts.
    size_t i = HashOf(TextOf(entry)) & mask;
    while (slots_[i].number != 0) i = (i + 1) & mask;
    slots_[i] = entry;
  }
}

int16_t LiteralTable::FindOrAdd(std::string_view text) {
  if (slots_.empty()) Rehash(kFirstSlotCount);
  const uint32_t hash = HashOf(text);
  int32_t slot = Slot(text, hash);
  if (const int32_t number = slots_[static_cast<size_t>(slot)].number; number != 0)
    return static_cast<int16_t>(number);

  const int32_t count = static_cast<int32_t>(entries_.size());
  const int32_t length = static_cast<int32_t>(text.size());
  const auto textBytes = static_cast<int32_t>(texts_.size());
  // A literal that can never fit the segment is no reason for a larger table.
  if (static_cast<int64_t>(textBytes) + length > kLargestSegment ||
      CodeSegmentSize(count + 1, textBytes + length) > kLargestSegment) {
    // A refused text is not stored, so each repeat of it counts again.
    ++segmentFullCount_;
    return 0;
  }
  if (count >= capacity_) {
    ++overflowCount_;
    return 0;
  }

  entries_.emplace_back(text);
  slots_[static_cast<size_t>(slot)] = {static_cast<uint16_t>(hash >> 16),
                                       static_cast<int16_t>(count + 1),
                                       static_cast<uint16_t>(textBytes),
                                       static_cast<uint16_t>(length)};
  texts_.append(text);
  // At most half the slots stay filled: the 33rd entry makes 66 > 64 and doubles them to 128.
  // Rehash reads texts_, so the append comes first.
  if (entries_.size() * 2 > slots_.size()) Rehash(slots_.size() * 2);
  return static_cast<int16_t>(count + 1);
}

}  // namespace litmover
