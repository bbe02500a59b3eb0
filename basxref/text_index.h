// A map from byte strings to numbers for the hundreds of thousands of labels
// and names of a large program: open addressing over one array, the keys
// kept one after another in one text, so that no entry costs an allocation
// of its own.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace basxref {

class TextIndex {
 public:
  // The value stored for key, or nullptr.
  int64_t* Find(std::string_view key);
  const int64_t* Find(std::string_view key) const;
  // The value for key; a new key gets value first and added is set.
  int64_t& FindOrAdd(std::string_view key, int64_t value, bool& added);
  size_t Size() const { return size_; }
  void Reserve(size_t entries);

 private:
  struct Slot {
    uint64_t hash = 0;
    uint32_t offset = 0;
    uint32_t length = 0;
    int64_t value = 0;
    bool used = false;
  };
  static uint64_t Hash(std::string_view key);
  size_t Locate(std::string_view key, uint64_t hash) const;
  void Grow(size_t slots);

  std::vector<Slot> slots_;
  std::string keys_;
  size_t size_ = 0;
};

}  // namespace basxref
