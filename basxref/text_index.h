// A map from byte strings to numbers for the hundreds of thousands of labels
// and names of a large program: open addressing over one array of small
// slots, the keys kept one after another in one text, so that no entry
// costs an allocation of its own. A key of digits (a line number) is placed
// by its value, so that the numbers of neighbouring lines, which a program
// looks up one after another, stand in neighbouring slots.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace basxref {

// Texts kept one after another in one string, each with its length before
// it (one byte, or 0FFh and four more); offsets are 32-bit, so a string
// that would pass 4 GiB throws std::bad_alloc.
uint32_t AppendCounted(std::string& texts, std::string_view text);
std::string_view CountedAt(std::string_view texts, uint32_t offset);

// A hash of the text in upper case, so that spellings that differ only in
// case hash alike; seed tells apart texts of different kinds.
uint64_t UpperHash(std::string_view text, uint64_t seed = 0);

class TextIndex {
 public:
  // The value stored for key, or nullptr.
  int32_t* Find(std::string_view key);
  const int32_t* Find(std::string_view key) const;
  // The value for key; a new key gets value first and added is set.
  int32_t& FindOrAdd(std::string_view key, int32_t value, bool& added);
  size_t Size() const { return size_; }
  void Reserve(size_t entries);

 private:
  // Eight bytes a slot: the key is found through its offset in keys_
  // (AppendCounted).
  static constexpr uint32_t kFree = UINT32_MAX;
  struct Slot {
    uint32_t offset = kFree;
    int32_t value = 0;
  };
  static uint64_t Hash(std::string_view key);
  size_t Locate(std::string_view key, uint64_t hash) const;
  void Grow(size_t slots);

  std::vector<Slot> slots_;
  std::string keys_;
  size_t size_ = 0;
};

}  // namespace basxref
