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
  slots_ = {};
  hashes_ = {};
  capacity_ = 0;
  textBytes_ = 0;
  overflowCount_ = 0;
  segmentFullCount_ = 0;
}

void LiteralTable::Clear() {
  entries_.clear();
  hashes_.clear();
  slots_.assign(slots_.size(), 0);
  textBytes_ = 0;
}

int32_t LiteralTable::Slot(std::string_view text, uint32_t hash) const {
  const size_t mask = slots_.size() - 1;
  for (size_t i = hash & mask;; i = (i + 1) & mask) {
    const int32_t number = slots_[i];
    if (number == 0) return static_cast<int32_t>(i);
    const size_t entry = static_cast<size_t>(number - 1);
    if (hashes_[entry] != hash) continue;
    const std::string& candidate = entries_[entry];
    if (candidate.size() == text.size() && std::memcmp(candidate.data(), text.data(), text.size()) == 0)
      return static_cast<int32_t>(i);
  }
}

void LiteralTable::Rehash(size_t slotCount) {
  slots_.assign(slotCount, 0);
  const size_t mask = slotCount - 1;
  for (size_t entry = 0; entry < entries_.size(); ++entry) {
    size_t i = hashes_[entry] & mask;
    while (slots_[i] != 0) i = (i + 1) & mask;
    slots_[i] = static_cast<int32_t>(entry + 1);
  }
}

int16_t LiteralTable::FindOrAdd(std::string_view text) {
  if (slots_.empty()) Rehash(kFirstSlotCount);
  const uint32_t hash = HashOf(text);
  int32_t slot = Slot(text, hash);
  if (slots_[static_cast<size_t>(slot)] != 0)
    return static_cast<int16_t>(slots_[static_cast<size_t>(slot)]);

  const int32_t count = static_cast<int32_t>(entries_.size());
  const int32_t length = static_cast<int32_t>(text.size());
  // A literal that can never fit the segment is no reason for a larger table.
  if (static_cast<int64_t>(textBytes_) + length > kLargestSegment ||
      CodeSegmentSize(count + 1, textBytes_ + length) > kLargestSegment) {
    ++segmentFullCount_;
    return 0;
  }
  if (count >= capacity_) {
    ++overflowCount_;
    return 0;
  }

  entries_.emplace_back(text);
  hashes_.push_back(hash);
  textBytes_ += length;
  slots_[static_cast<size_t>(slot)] = count + 1;
  if (entries_.size() * 2 > slots_.size()) Rehash(slots_.size() * 2);
  return static_cast<int16_t>(count + 1);
}

}  // namespace litmover
