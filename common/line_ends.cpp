#include "common/line_ends.h"

#include <cstring>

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
constexpr char kCtrlZ = 0x1A;

// Turns the CR and LF bits of each word into the maps. A CR in bit 63 is a
// pair's only if the next word starts with an LF, so each word's lasts are
// written once the next word is known.
class Marker {
 public:
  Marker(uint64_t* lasts, uint64_t* pairLasts) : lasts_(lasts), pairLasts_(pairLasts) {}

  void Add(uint64_t crs, uint64_t lfs) {
    if (word_ > 0) lasts_[word_ - 1] = lfs_ | (crs_ & ~((lfs_ >> 1) | (lfs << 63)));
    pairLasts_[word_] = lfs & ((crs << 1) | (crs_ >> 63));
    crs_ = crs;
    lfs_ = lfs;
    ++word_;
  }
  void Finish() { lasts_[word_ - 1] = lfs_ | (crs_ & ~(lfs_ >> 1)); }

 private:
  uint64_t* lasts_;
  uint64_t* pairLasts_;
  size_t word_ = 0;
  uint64_t crs_ = 0;  // of the word before, whose lasts are still to write
  uint64_t lfs_ = 0;
};

// The CR, LF and Ctrl-Z bits of 64 bytes, bit i for bytes[i].
inline void PortableWord(const char* bytes, uint64_t& crs, uint64_t& lfs, uint64_t& ctrlZs) {
  crs = lfs = ctrlZs = 0;
#if defined(__SSE2__)
  const __m128i cr = _mm_set1_epi8(kCR);
  const __m128i lf = _mm_set1_epi8(kLF);
  const __m128i ctrlZ = _mm_set1_epi8(kCtrlZ);
  for (int part = 0; part < 4; ++part) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 16 * part));
    const auto mask = [&](__m128i of) {
      return static_cast<uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, of))))
             << (16 * part);
    };
    crs |= mask(cr);
    lfs |= mask(lf);
    ctrlZs |= mask(ctrlZ);
  }
#else
  for (int i = 0; i < 64; ++i) {
    if (bytes[i] == kCR) crs |= uint64_t{1} << i;
    if (bytes[i] == kLF) lfs |= uint64_t{1} << i;
    if (bytes[i] == kCtrlZ) ctrlZs |= uint64_t{1} << i;
  }
#endif
}

// The last bytes, fewer than 64, as a word of their own with zeros after.
inline const char* TailWord(const char* bytes, size_t size, char (&word)[64]) {
  std::memset(word, 0, sizeof word);
  std::memcpy(word, bytes + size / 64 * 64, size % 64);
  return word;
}

bool MarkPortably(const char* bytes, size_t size, uint64_t* lasts, uint64_t* pairLasts) {
  Marker marker(lasts, pairLasts);
  uint64_t anyCtrlZ = 0;
  char tail[64];
  for (size_t word = 0; word <= size / 64; ++word) {
    uint64_t crs, lfs, ctrlZs;
    PortableWord(word < size / 64 ? bytes + 64 * word : TailWord(bytes, size, tail), crs, lfs, ctrlZs);
    marker.Add(crs, lfs);
    anyCtrlZ |= ctrlZs;
  }
  marker.Finish();
  return anyCtrlZ != 0;
}

#if defined(QB_HAVE_AVX2_PATH)
[[gnu::target("avx2")]] inline uint64_t Matches(__m256i bytes, __m256i of) {
  return static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(bytes, of)));
}

// The same, 32 bytes at a time: half the work on the processors that can.
[[gnu::target("avx2")]] bool MarkWithAvx2(const char* bytes, size_t size, uint64_t* lasts, uint64_t* pairLasts) {
  const __m256i cr = _mm256_set1_epi8(kCR);
  const __m256i lf = _mm256_set1_epi8(kLF);
  const __m256i ctrlZ = _mm256_set1_epi8(kCtrlZ);
  __m256i anyCtrlZ = _mm256_setzero_si256();
  Marker marker(lasts, pairLasts);
  char tail[64];
  for (size_t word = 0; word <= size / 64; ++word) {
    const char* at = word < size / 64 ? bytes + 64 * word : TailWord(bytes, size, tail);
    const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
    const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at + 32));
    marker.Add(Matches(low, cr) | Matches(high, cr) << 32, Matches(low, lf) | Matches(high, lf) << 32);
    anyCtrlZ = _mm256_or_si256(anyCtrlZ,
                               _mm256_or_si256(_mm256_cmpeq_epi8(low, ctrlZ), _mm256_cmpeq_epi8(high, ctrlZ)));
  }
  marker.Finish();
  return _mm256_testz_si256(anyCtrlZ, anyCtrlZ) == 0;
}

bool HasAvx2() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}
#endif

}  // namespace

bool MarkLineEnds(const char* bytes, size_t size, uint64_t* lasts, uint64_t* pairLasts, Way way) {
#if defined(QB_HAVE_AVX2_PATH)
  if (way == Way::Best && HasAvx2()) return MarkWithAvx2(bytes, size, lasts, pairLasts);
#else
  (void)way;
#endif
  return MarkPortably(bytes, size, lasts, pairLasts);
}

}  // namespace dos::line_ends
