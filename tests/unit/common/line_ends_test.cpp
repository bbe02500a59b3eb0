// The line-end bit maps: every way of making them marks exactly the CR and
// LF bytes and the CR LF pairs, whatever bytes stand around them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/line_ends.h"

namespace {

using dos::line_ends::MarkWords;
using dos::line_ends::Way;

TEST(LineEnds, EveryWayMarksExactlyTheLineEndsAndPairs) {
  unsigned seed = 1991;
  std::string bytes;
  for (int i = 0; i < 64 * 257; ++i) {
    seed = seed * 1103515245u + 12345u;
    // Mostly line ends and their neighbours in value, and every byte value.
    const unsigned pick = (seed >> 16) % 8;
    bytes += pick == 0 ? '\r' : pick == 1 ? '\n' : pick < 4 ? static_cast<char>(9 + pick) : static_cast<char>(seed >> 8);
  }
  const size_t count = bytes.size() / 64;
  std::vector<uint64_t> ends(count, 0), pairs(count, 0);
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' || bytes[i] == '\n') ends[i / 64] |= uint64_t{1} << (i % 64);
    // The last word's last pair is the caller's: its LF lies beyond.
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') pairs[i / 64] |= uint64_t{1} << (i % 64);
  }
  pairs[count - 1] &= ~(uint64_t{1} << 63);
  for (const Way way : {Way::Best, Way::Portable}) {
    std::vector<uint64_t> gotEnds(count, ~uint64_t{0}), gotPairs(count, ~uint64_t{0});
    MarkWords(bytes.data(), count, gotEnds.data(), gotPairs.data(), way);
    gotPairs[count - 1] &= ~(uint64_t{1} << 63);
    EXPECT_EQ(gotEnds, ends) << (way == Way::Best ? "best" : "portable");
    EXPECT_EQ(gotPairs, pairs) << (way == Way::Best ? "best" : "portable");
  }
}

}  // namespace
