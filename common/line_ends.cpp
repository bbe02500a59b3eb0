#include "common/line_ends.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define QB_HAVE_AVX2_PATH 1
#endif

namespace dos::line_ends {

namespace {

constexpr char kCR = 0x0D;
constexpr char kLF = 0x0A;

// The line-end bits of 64 bytes, bit i for bytes[i].
inline uint64_t PortableWord(const char* bytes) {
#if defined(__SSE2__)
  const __m128i cr = _mm_set1_epi8(kCR);
  const __m128i lf = _mm_set1_epi8(kLF);
  auto part = [&](int index) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 16 * index));
    return static_cast<uint64_t>(static_cast<unsigned>(
        _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(chunk, cr), _mm_cmpeq_epi8(chunk, lf)))));
  };
  return part(0) | part(1) << 16 | part(2) << 32 | part(3) << 48;
#else
  uint64_t bits = 0;
  for (int i = 0; i < 64; ++i)
    if (bytes[i] == kCR || bytes[i] == kLF) bits |= uint64_t{1} << i;
  return bits;
#endif
}

#if defined(QB_HAVE_AVX2_PATH)
// The same, 32 bytes at a time: half the work on the processors that can.
[[gnu::target("avx2")]] void MarkWordsAvx2(const char* bytes, size_t count, uint64_t* words) {
  const __m256i cr = _mm256_set1_epi8(kCR);
  const __m256i lf = _mm256_set1_epi8(kLF);
  for (size_t word = 0; word < count; ++word) {
    const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + 64 * word));
    const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + 64 * word + 32));
    const auto lowBits = static_cast<uint32_t>(
        _mm256_movemask_epi8(_mm256_or_si256(_mm256_cmpeq_epi8(low, cr), _mm256_cmpeq_epi8(low, lf))));
    const auto highBits = static_cast<uint32_t>(
        _mm256_movemask_epi8(_mm256_or_si256(_mm256_cmpeq_epi8(high, cr), _mm256_cmpeq_epi8(high, lf))));
    words[word] = lowBits | static_cast<uint64_t>(highBits) << 32;
  }
}

bool HasAvx2() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}
#endif

}  // namespace

void MarkWords(const char* bytes, size_t count, uint64_t* words, Way way) {
#if defined(QB_HAVE_AVX2_PATH)
  if (way == Way::Best && HasAvx2()) {
    MarkWordsAvx2(bytes, count, words);
    return;
  }
#else
  (void)way;
#endif
  for (size_t word = 0; word < count; ++word) words[word] = PortableWord(bytes + 64 * word);
}

}  // namespace dos::line_ends
