// The line-end bit maps: every way of making them marks exactly the last
// byte of each line end and the LF of each CR LF pair, whatever bytes stand
// around them, across words and in a last part word; and finds a Ctrl-Z.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/line_ends.h"

namespace {

using dos::line_ends::MarkLineEnds;
using dos::line_ends::Way;

std::string MixedBytes(size_t size, unsigned seed) {
  std::string bytes;
  for (size_t i = 0; i < size; ++i) {
    seed = seed * 1103515245u + 12345u;
    // Mostly line ends and their neighbours in value, and every byte value.
    const unsigned pick = (seed >> 16) % 8;
    bytes += pick == 0 ? '\r' : pick == 1 ? '\n' : pick < 4 ? static_cast<char>(9 + pick) : static_cast<char>(seed >> 8);
  }
  return bytes;
}

TEST(LineEnds, EveryWayMarksExactlyTheLastBytesOfLineEndsAndThePairs) {
  // Sizes around word edges, a CR LF across words, a CR as the last byte.
  std::vector<std::string> texts;
  for (const size_t size : {0, 1, 63, 64, 65, 127, 128, 64 * 257 + 5}) texts.push_back(MixedBytes(size, 1991 + size));
  texts.push_back(std::string(63, 'A') + "\r\n" + std::string(62, 'B') + "\r");
  texts.push_back(std::string(64, '\r') + std::string(64, '\n'));
  for (const std::string& bytes : texts) {
    const size_t words = bytes.size() / 64 + 1;
    std::vector<uint64_t> lasts(words, 0), pairLasts(words, 0);
    for (size_t i = 0; i < bytes.size(); ++i) {
      const bool lfAfter = i + 1 < bytes.size() && bytes[i + 1] == '\n';
      if (bytes[i] == '\n' || (bytes[i] == '\r' && !lfAfter)) lasts[i / 64] |= uint64_t{1} << (i % 64);
      if (bytes[i] == '\n' && i > 0 && bytes[i - 1] == '\r') pairLasts[i / 64] |= uint64_t{1} << (i % 64);
    }
    for (const Way way : {Way::Best, Way::Portable}) {
      std::vector<uint64_t> gotLasts(words, ~uint64_t{0}), gotPairLasts(words, ~uint64_t{0});
      MarkLineEnds(bytes.data(), bytes.size(), gotLasts.data(), gotPairLasts.data(), way);
      const char* name = way == Way::Best ? "best" : "portable";
      EXPECT_EQ(gotLasts, lasts) << name << ", " << bytes.size() << " bytes";
      EXPECT_EQ(gotPairLasts, pairLasts) << name << ", " << bytes.size() << " bytes";
    }
  }
}

TEST(LineEnds, EveryWayTellsWhetherTheBytesHoldACtrlZ) {
  std::string bytes(64 * 3 + 7, 'x');
  for (const Way way : {Way::Best, Way::Portable}) {
    std::vector<uint64_t> lasts(4), pairLasts(4);
    EXPECT_FALSE(MarkLineEnds(bytes.data(), bytes.size(), lasts.data(), pairLasts.data(), way));
    for (const size_t at : {size_t{0}, size_t{63}, size_t{64 * 2 + 40}, bytes.size() - 1}) {
      std::string with = bytes;
      with[at] = 0x1A;
      EXPECT_TRUE(MarkLineEnds(with.data(), with.size(), lasts.data(), pairLasts.data(), way)) << at;
    }
  }
}

}  // namespace
