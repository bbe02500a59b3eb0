#include "text_index.h"

namespace basxref {

uint64_t TextIndex::Hash(std::string_view key) {
  uint64_t hash = 1469598103934665603ULL;  // FNV-1a
  for (char c : key) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ULL;
  }
  // Keys such as line numbers differ in few bits; mix them all down into
  // the low bits that choose the slot.
  hash ^= hash >> 30;
  hash *= 0xBF58476D1CE4E5B9ULL;
  hash ^= hash >> 27;
  hash *= 0x94D049BB133111EBULL;
  return hash ^ (hash >> 31);
}

size_t TextIndex::Locate(std::string_view key, uint64_t hash) const {
  const size_t mask = slots_.size() - 1;
  for (size_t at = hash & mask;; at = (at + 1) & mask) {
    const Slot& slot = slots_[at];
    if (!slot.used) return at;
    if (slot.hash == hash && std::string_view(keys_).substr(slot.offset, slot.length) == key) return at;
  }
}

void TextIndex::Grow(size_t slots) {
  std::vector<Slot> old = std::move(slots_);
  slots_.assign(slots, Slot{});
  for (const Slot& slot : old) {
    if (!slot.used) continue;
    const size_t mask = slots_.size() - 1;
    size_t at = slot.hash & mask;
    while (slots_[at].used) at = (at + 1) & mask;
    slots_[at] = slot;
  }
}

void TextIndex::Reserve(size_t entries) {
  size_t slots = 16;
  while (slots < entries * 2) slots *= 2;
  if (slots > slots_.size()) Grow(slots);
}

int64_t* TextIndex::Find(std::string_view key) {
  if (slots_.empty()) return nullptr;
  Slot& slot = slots_[Locate(key, Hash(key))];
  return slot.used ? &slot.value : nullptr;
}

const int64_t* TextIndex::Find(std::string_view key) const {
  return const_cast<TextIndex*>(this)->Find(key);
}

int64_t& TextIndex::FindOrAdd(std::string_view key, int64_t value, bool& added) {
  if ((size_ + 1) * 2 > slots_.size()) Grow(slots_.empty() ? 16 : slots_.size() * 2);
  const uint64_t hash = Hash(key);
  Slot& slot = slots_[Locate(key, hash)];
  added = !slot.used;
  if (added) {
    slot = {hash, static_cast<uint32_t>(keys_.size()), static_cast<uint32_t>(key.size()), value, true};
    keys_.append(key);
    ++size_;
  }
  return slot.value;
}

}  // namespace basxref
