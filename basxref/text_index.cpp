/*
 * Maps byte strings to 32-bit values by open addressing, with the keys packed into one string and
 * the slots holding offsets into it. Find and FindOrAdd hash a key and let Locate walk to its slot
 * or to a free one; FindOrAdd grows the table first, so that this walk can end. The packing
 * functions and UpperHash also serve callers with tables of their own.
 */
#include "text_index.h"

#include <new>

#include "common/text.h"

namespace basxref {

namespace {

// Spreads every input bit to the low bits, the ones a slot mask keeps.
uint64_t Mix(uint64_t hash) {
  hash ^= hash >> 30;
  hash *= 0xBF58476D1CE4E5B9ULL;
  hash ^= hash >> 27;
  hash *= 0x94D049BB133111EBULL;
  return hash ^ (hash >> 31);
}

}  // namespace

uint64_t TextIndex::Hash(std::string_view key) {
  // 18 digits cannot overflow 64 bits. 65537 gives 1 in the low 16 bits and block 1 above them;
  // "0100" and "100" hash alike, but Locate compares the texts.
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

uint64_t UpperHash(std::string_view text, uint64_t seed) {
  uint64_t hash = 1469598103934665603ULL ^ seed;  // FNV-1a
  for (char c : text) {
    hash ^= static_cast<unsigned char>(dos::UpperChar(c));
    hash *= 1099511628211ULL;
  }
  return hash ^ (hash >> 29);
}

uint32_t AppendCounted(std::string& texts, std::string_view text) {
  // The last offset marks a free slot of an index.
  if (texts.size() + text.size() + 5 >= UINT32_MAX) throw std::bad_alloc();
  const auto at = static_cast<uint32_t>(texts.size());
  // A 6-byte text is stored after the byte 06h, one of 300 bytes after FFh 2Ch 01h 00h 00h.
  if (text.size() < 0xFF) {
    texts += static_cast<char>(text.size());
  } else {
    const auto length = static_cast<uint32_t>(text.size());
    texts += '\xFF';
    for (int shift = 0; shift < 32; shift += 8) texts += static_cast<char>((length >> shift) & 0xFF);
  }
  texts.append(text);
  return at;
}

// The view points into texts, so appending to that string can invalidate it.
std::string_view CountedAt(std::string_view texts, uint32_t offset) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(texts.data()) + offset;
  if (bytes[0] != 0xFF) return texts.substr(offset + 1, bytes[0]);
  const uint32_t length = bytes[1] | bytes[2] << 8 | bytes[3] << 16 | static_cast<uint32_t>(bytes[4]) << 24;
  return texts.substr(offset + 5, length);
}

// Needs a table with a free slot and a power-of-two size, or a missing key would never end the
// loop.
size_t TextIndex::Locate(std::string_view key, uint64_t hash) const {
  const size_t mask = slots_.size() - 1;
  for (size_t at = hash & mask;; at = (at + 1) & mask) {
    const Slot& slot = slots_[at];
    if (slot.offset == kFree || CountedAt(keys_, slot.offset) == key) return at;
  }
}

void TextIndex::Grow(size_t slots) {
  const std::vector<Slot> old = std::move(slots_);
  slots_.assign(slots, Slot{});
  const size_t mask = slots_.size() - 1;
  for (const Slot& slot : old) {
    if (slot.offset == kFree) continue;
    // The keys stay where they are and are all different, so only a free slot is sought.
    size_t at = Hash(CountedAt(keys_, slot.offset)) & mask;
    while (slots_[at].offset != kFree) at = (at + 1) & mask;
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
  return slot.offset != kFree ? &slot.value : nullptr;
}

const int32_t* TextIndex::Find(std::string_view key) const {
  return const_cast<TextIndex*>(this)->Find(key);
}

int32_t& TextIndex::FindOrAdd(std::string_view key, int32_t value, bool& added) {
  // Keeps the table at most half full: 16 slots take 8 entries, and the ninth doubles them.
  // Growing moves the slots, so references returned earlier no longer hold.
  if ((size_ + 1) * 2 > slots_.size()) Grow(slots_.empty() ? 16 : slots_.size() * 2);
  Slot& slot = slots_[Locate(key, Hash(key))];
  added = slot.offset == kFree;
  if (added) {
    slot = {AppendCounted(keys_, key), value};
    ++size_;
  }
  return slot.value;
}

}  // namespace basxref
