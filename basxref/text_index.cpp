#include "text_index.h"

namespace basxref {

namespace {

uint64_t Mix(uint64_t hash) {
  hash ^= hash >> 30;
  hash *= 0xBF58476D1CE4E5B9ULL;
  hash ^= hash >> 27;
  hash *= 0x94D049BB133111EBULL;
  return hash ^ (hash >> 31);
}

uint32_t Tag(uint64_t hash) { return static_cast<uint32_t>(hash >> 32) | 1; }

}  // namespace

uint64_t TextIndex::Hash(std::string_view key) {
  if (!key.empty() && key.size() <= 18) {
    uint64_t value = 0;
    size_t i = 0;
    while (i < key.size() && key[i] >= '0' && key[i] <= '9') value = value * 10 + static_cast<uint64_t>(key[i++] - '0');
    // Within a block of 65,536 numbers the slot follows the value; the
    // blocks themselves are scattered.
    if (i == key.size()) return (value & 0xFFFF) | (Mix(value >> 16) << 16);
  }
  uint64_t hash = 1469598103934665603ULL;  // FNV-1a
  for (char c : key) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ULL;
  }
  return Mix(hash);
}

size_t TextIndex::Locate(std::string_view key, uint64_t hash) const {
  const size_t mask = slots_.size() - 1;
  const uint32_t tag = Tag(hash);
  for (size_t at = hash & mask;; at = (at + 1) & mask) {
    const Slot& slot = slots_[at];
    if (slot.tag == 0) return at;
    if (slot.tag == tag && std::string_view(keys_).substr(slot.offset, slot.length) == key) return at;
  }
}

void TextIndex::Grow(size_t slots) {
  const std::vector<Slot> old = std::move(slots_);
  slots_.assign(slots, Slot{});
  const size_t mask = slots_.size() - 1;
  for (const Slot& slot : old) {
    if (slot.tag == 0) continue;
    const uint64_t hash = Hash(std::string_view(keys_).substr(slot.offset, slot.length));
    size_t at = hash & mask;
    while (slots_[at].tag != 0) at = (at + 1) & mask;
    slots_[at] = slot;
  }
}

void TextIndex::Reserve(size_t entries) {
  size_t slots = 16;
  while (slots < entries * 2) slots *= 2;
  if (slots > slots_.size()) Grow(slots);
}

int32_t* TextIndex::Find(std::string_view key) {
  if (slots_.empty()) return nullptr;
  Slot& slot = slots_[Locate(key, Hash(key))];
  return slot.tag != 0 ? &slot.value : nullptr;
}

const int32_t* TextIndex::Find(std::string_view key) const {
  return const_cast<TextIndex*>(this)->Find(key);
}

int32_t& TextIndex::FindOrAdd(std::string_view key, int32_t value, bool& added) {
  if ((size_ + 1) * 2 > slots_.size()) Grow(slots_.empty() ? 16 : slots_.size() * 2);
  const uint64_t hash = Hash(key);
  Slot& slot = slots_[Locate(key, hash)];
  added = slot.tag == 0;
  if (added) {
    slot = {Tag(hash), static_cast<uint32_t>(keys_.size()), static_cast<uint32_t>(key.size()), value};
    keys_.append(key);
    ++size_;
  }
  return slot.value;
}

}  // namespace basxref
