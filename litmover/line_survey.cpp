#include "line_survey.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "common/text.h"

namespace litmover {

namespace {

constexpr size_t kBlock = 64;

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// After REM, these characters make it part of a name such as REMAINDER.
bool ContinuesName(char c) {
  return c == '$' || c == '.' || (c >= '0' && c <= '9') || dos::IsLetter(c);
}

bool MatchesAt(std::string_view line, size_t at, std::string_view upperWord) {
  if (at + upperWord.size() > line.size()) return false;
  for (size_t i = 0; i < upperWord.size(); ++i)
    if (dos::UpperChar(line[at + i]) != upperWord[i]) return false;
  return true;
}

// Whether line[at], an apostrophe, an underscore, an R or an r outside a
// literal, starts a comment or continuation mark.
bool IsMarkAt(std::string_view line, size_t at) {
  const char c = line[at];
  if (c == '\'' || c == '_') return true;
  return MatchesAt(line, at, "REM") && (at + 3 >= line.size() || !ContinuesName(line[at + 3]));
}

// Bit i of each mask stands for byte i of a block.
struct ByteMasks {
  uint64_t quotes = 0;
  uint64_t marks = 0;       // ' _ R r: what may start a comment or continuation mark
  uint64_t separators = 0;  // blank, NUL, colon: what may precede a statement
  uint64_t initials = 0;    // the first letters of the keywords, in any case
};

constexpr size_t kChunk = 16;

// The same for 16 bytes: bit i stands for byte i of the chunk.
struct ChunkMasks {
  uint64_t quotes, marks, separators, initials;
};

#if defined(__SSE2__)

class Classifier {
 public:
  explicit Classifier(const StatementKeywords& keywords) {
    // A byte with bit 5 set never equals 0: a keyword without a letter matches nothing.
    for (size_t k = 0; k < kKeywordCount; ++k) initials_[k] = _mm_set1_epi8(keywords.Initials()[k]);
  }

  ChunkMasks Classify(const char* chunk) const {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(chunk));
    // Letters in lower case; a blank and a NUL both become a blank.
    const __m128i lower = _mm_or_si128(bytes, _mm_set1_epi8(0x20));
    __m128i initial = _mm_cmpeq_epi8(lower, initials_[0]);
    for (size_t k = 1; k < kKeywordCount; ++k)
      initial = _mm_or_si128(initial, _mm_cmpeq_epi8(lower, initials_[k]));
    const auto bits = [](__m128i hits) {
      return static_cast<uint64_t>(static_cast<uint16_t>(_mm_movemask_epi8(hits)));
    };
    return {bits(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('"'))),
            bits(_mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\'')),
                                           _mm_cmpeq_epi8(bytes, _mm_set1_epi8('_'))),
                              _mm_cmpeq_epi8(lower, _mm_set1_epi8('r')))),
            bits(_mm_or_si128(_mm_cmpeq_epi8(lower, _mm_set1_epi8(' ')),
                              _mm_cmpeq_epi8(bytes, _mm_set1_epi8(':')))),
            bits(initial)};
  }

 private:
  __m128i initials_[kKeywordCount];
};

#else

class Classifier {
 public:
  explicit Classifier(const StatementKeywords& keywords) : initials_(keywords.Initials()) {}

  ChunkMasks Classify(const char* chunk) const {
    ChunkMasks masks{};
    for (unsigned i = 0; i < kChunk; ++i) {
      const char c = chunk[i];
      const uint64_t bit = uint64_t{1} << i;
      if (c == '"') masks.quotes |= bit;
      if (c == '\'' || c == '_' || c == 'R' || c == 'r') masks.marks |= bit;
      if (c == ' ' || c == '\0' || c == ':') masks.separators |= bit;
      if (c != '\0' && std::find(initials_.begin(), initials_.end(), Lower(c)) != initials_.end())
        masks.initials |= bit;
    }
    return masks;
  }

 private:
  std::array<char, kKeywordCount> initials_;
};

#endif

// Adds the chunk's bits from drop on to masks, from bit at on.
void Place(const ChunkMasks& chunk, unsigned drop, unsigned at, ByteMasks& masks) {
  masks.quotes |= chunk.quotes >> drop << at;
  masks.marks |= chunk.marks >> drop << at;
  masks.separators |= chunk.separators >> drop << at;
  masks.initials |= chunk.initials >> drop << at;
}

// The classes of line[base, base + count), count at most a block; nothing
// outside the line is read.
ByteMasks ClassifyBlock(const Classifier& classifier, std::string_view line, size_t base,
                        size_t count) {
  ByteMasks masks;
  const char* const bytes = line.data() + base;
  size_t at = 0;
  for (; at + kChunk <= count; at += kChunk)
    Place(classifier.Classify(bytes + at), 0, static_cast<unsigned>(at), masks);
  if (at == count) return masks;
  const auto rest = static_cast<unsigned>(count - at);
  if (base + count >= kChunk) {
    // The last 16 bytes of the line, of which the first were seen already.
    Place(classifier.Classify(bytes + count - kChunk), static_cast<unsigned>(kChunk) - rest,
          static_cast<unsigned>(at), masks);
  } else {
    char padded[kChunk] = {};
    std::memcpy(padded, bytes + at, rest);
    const ChunkMasks chunk = classifier.Classify(padded);
    const uint64_t present = (uint64_t{1} << rest) - 1;
    Place({chunk.quotes & present, chunk.marks & present, chunk.separators & present,
           chunk.initials & present},
          0, static_cast<unsigned>(at), masks);
  }
  return masks;
}

// Bit i set when bits 0..i of x hold an odd number of ones.
uint64_t PrefixParity(uint64_t x) {
  for (unsigned shift = 1; shift < kBlock; shift *= 2) x ^= x << shift;
  return x;
}

}  // namespace

bool HoldsQuote(std::string_view line) {
  size_t at = 0;
#if defined(__SSE2__)
  const __m128i quote = _mm_set1_epi8('"');
  const auto anyQuote = [&](const char* chunk) {
    return _mm_movemask_epi8(_mm_cmpeq_epi8(
               _mm_loadu_si128(reinterpret_cast<const __m128i*>(chunk)), quote)) != 0;
  };
  for (; at + kChunk <= line.size(); at += kChunk)
    if (anyQuote(line.data() + at)) return true;
  // The last 16 bytes of the line, of which the first were seen already.
  if (at < line.size() && line.size() >= kChunk)
    return anyQuote(line.data() + line.size() - kChunk);
#endif
  for (; at < line.size(); ++at)
    if (line[at] == '"') return true;
  return false;
}

StatementKeywords::StatementKeywords(const std::array<std::string, kKeywordCount>& words)
    : words_(words) {
  for (size_t k = 0; k < kKeywordCount; ++k) {
    const char initial = words_[k].empty() ? '\0' : dos::UpperChar(words_[k][0]);
    if (initial < 'A' || initial > 'Z') continue;
    initials_[k] = Lower(initial);
    startingWith_[static_cast<size_t>(initial - 'A')] |= static_cast<uint8_t>(1u << k);
  }
}

unsigned StatementKeywords::StatementsAt(std::string_view line, size_t at, unsigned found) const {
  const char initial = dos::UpperChar(line[at]);
  if (initial < 'A' || initial > 'Z') return 0;
  unsigned statements = 0;
  for (unsigned candidates = startingWith_[static_cast<size_t>(initial - 'A')] & ~found;
       candidates != 0; candidates &= candidates - 1) {
    const auto k = static_cast<size_t>(std::countr_zero(candidates));
    const size_t after = at + words_[k].size();
    // A blank or NUL must follow; the end of the line does not count.
    if (MatchesAt(line, at, words_[k]) && after < line.size() &&
        (line[after] == ' ' || line[after] == '\0'))
      statements |= 1u << k;
  }
  return statements;
}

void SurveyLine(std::string_view line, size_t limit, const StatementKeywords& keywords,
                LineSurvey& survey) {
  survey.codeLength = limit;
  survey.quotes.clear();
  survey.statements = 0;
  survey.holdsApostropheDollarN = false;
  const Classifier classifier(keywords);
  uint64_t insideLiteral = 0;   // all ones when the block starts inside a literal
  uint64_t afterSeparator = 1;  // the line's first byte may start a statement
  size_t classified = 0;        // line[0, classified) is classified
  for (size_t base = 0; base < limit; base = classified) {
    classified = std::min(base + kBlock, limit);
    const ByteMasks masks = ClassifyBlock(classifier, line, base, classified - base);
    // Every apostrophe counts here, in a literal or a comment too.
    for (uint64_t marks = masks.marks; marks != 0 && !survey.holdsApostropheDollarN;
         marks &= marks - 1)
      survey.holdsApostropheDollarN =
          line.substr(base + static_cast<size_t>(std::countr_zero(marks))).starts_with("'$N");
    // Bit i: an odd number of quotes up to and including byte i.
    const uint64_t odd = PrefixParity(masks.quotes) ^ insideLiteral;

    uint64_t code = ~uint64_t{0};
    bool markFound = false;
    for (uint64_t marks = masks.marks & ~odd; marks != 0; marks &= marks - 1) {
      const auto bit = static_cast<unsigned>(std::countr_zero(marks));
      if (!IsMarkAt(line, base + bit)) continue;
      code = (uint64_t{1} << bit) - 1;
      survey.codeLength = base + bit;
      markFound = true;
      break;
    }

    for (uint64_t quotes = masks.quotes & code; quotes != 0; quotes &= quotes - 1)
      survey.quotes.push_back(
          static_cast<uint32_t>(base + static_cast<size_t>(std::countr_zero(quotes))));
    const uint64_t starts =
        masks.initials & ((masks.separators << 1) | afterSeparator) & ~odd & code;
    for (uint64_t at = starts; at != 0; at &= at - 1)
      survey.statements |= keywords.StatementsAt(
          line, base + static_cast<size_t>(std::countr_zero(at)), survey.statements);

    if (markFound) break;
    insideLiteral = (odd >> (kBlock - 1)) != 0 ? ~uint64_t{0} : 0;
    afterSeparator = masks.separators >> (kBlock - 1);
  }
  if (!survey.holdsApostropheDollarN && classified < line.size())
    survey.holdsApostropheDollarN = line.find("'$N", classified) != std::string_view::npos;
}

}  // namespace litmover
