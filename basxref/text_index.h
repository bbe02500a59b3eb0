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
  struct Slot {
    uint32_t tag = 0;  // 0: free
    uint32_t offset = 0;
    uint32_t length = 0;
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
