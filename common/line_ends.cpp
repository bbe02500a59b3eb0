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

// The CR bits and the LF bits of 64 bytes, bit i for bytes[i].
inline void PortableWord(const char* bytes, uint64_t& crs, uint64_t& lfs) {
#if defined(__SSE2__)
  const __m128i cr = _mm_set1_epi8(kCR);
  const __m128i lf = _mm_set1_epi8(kLF);
  crs = lfs = 0;
  for (int part = 0; part < 4; ++part) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 16 * part));
    crs |= static_cast<uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, cr)))) << (16 * part);
    lfs |= static_cast<uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, lf)))) << (16 * part);
  }
#else
  crs = lfs = 0;
  for (int i = 0; i < 64; ++i) {
    if (bytes[i] == kCR) crs |= uint64_t{1} << i;
    if (bytes[i] == kLF) lfs |= uint64_t{1} << i;
  }
#endif
}

#if defined(QB_HAVE_AVX2_PATH)
// The same, 32 bytes at a time: half the work on the processors that can.
[[gnu::target("avx2")]] void MarkWordsAvx2(const char* bytes, size_t count, uint64_t* ends, uint64_t* pairs) {
  const __m256i cr = _mm256_set1_epi8(kCR);
  const __m256i lf = _mm256_set1_epi8(kLF);
  uint64_t lastCrs = 0;
  for (size_t word = 0; word < count; ++word) {
    const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + 64 * word));
    const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + 64 * word + 32));
    const uint64_t crs = static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(low, cr))) |
                         static_cast<uint64_t>(static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(high, cr))))
                             << 32;
    const uint64_t lfs = static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(low, lf))) |
                         static_cast<uint64_t>(static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(high, lf))))
                             << 32;
    ends[word] = crs | lfs;
    pairs[word] = crs & (lfs >> 1);
    if (word > 0 && (lastCrs >> 63) != 0 && (lfs & 1) != 0) pairs[word - 1] |= uint64_t{1} << 63;
    lastCrs = crs;
  }
}

bool HasAvx2() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}
#endif

}  // namespace

void MarkWords(const char* bytes, size_t count, uint64_t* ends, uint64_t* pairs, Way way) {
#if defined(QB_HAVE_AVX2_PATH)
  if (way == Way::Best && HasAvx2()) {
    MarkWordsAvx2(bytes, count, ends, pairs);
    return;
  }
#else
  (void)way;
#endif
  uint64_t lastCrs = 0;
  for (size_t word = 0; word < count; ++word) {
    uint64_t crs = 0, lfs = 0;
    PortableWord(bytes + 64 * word, crs, lfs);
    ends[word] = crs | lfs;
    pairs[word] = crs & (lfs >> 1);
    if (word > 0 && (lastCrs >> 63) != 0 && (lfs & 1) != 0) pairs[word - 1] |= uint64_t{1} << 63;
    lastCrs = crs;
  }
}

}  // namespace dos::line_ends
