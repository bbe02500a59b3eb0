#include "scanner.h"

#include <algorithm>
#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "common/errors.h"
#include "common/files.h"
#include "common/replacement.h"
#include "common/system.h"
#include "common/text.h"

namespace litmover {

namespace {

constexpr int16_t kInputPastEnd = 62;  // a read met the end of the text
constexpr unsigned char kFastLoadMark = 252;

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool IsBlankOrNul(char c) { return c == ' ' || c == '\0'; }

// After REM, these characters make it part of a name such as REMAINDER.
bool ContinuesName(char c) {
  return c == '$' || c == '.' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
         (c >= 'a' && c <= 'z');
}

bool MatchesAt(std::string_view line, size_t at, std::string_view upperWord) {
  if (at + upperWord.size() > line.size()) return false;
  for (size_t i = 0; i < upperWord.size(); ++i)
    if (Upper(line[at + i]) != upperWord[i]) return false;
  return true;
}

std::string DateText(int year, unsigned month, unsigned day) {
  auto two = [](unsigned n) { return std::string{static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)}; };
  const std::string yearText = std::to_string(year);
  const size_t zeros = yearText.size() < 4 ? 4 - yearText.size() : 0;
  return two(month) + "-" + two(day) + "-" + std::string(zeros, '0') + yearText;
}

// The date of the conversion, as DOS's clock gives it.
std::string ConversionDate() {
  const dos::DosStamp today = dos::Today();
  return DateText(1980 + (today.date >> 9), (today.date >> 5) & 0x0F, today.date & 0x1F);
}

void WriteTargetLine(std::string_view text) {
  dos::WriteFileText(kTargetFile, text, true);
  if (dos::LastError() != 0) FatalStop("");
}

// A source that cannot be opened or read (a line too long to hold, a failed
// read) must not pass for a shorter one in the rewritten source.
[[noreturn]] void StopOnSourceError(std::string_view source) {
  FatalStop("Cannot Read " + std::string(source) + ": " + dos::ErrorMessage(dos::LastError()));
}

bool IsReadFailure(int16_t error) { return error != 0 && error != kInputPastEnd; }

bool IsFastLoadFile(std::string_view source) {
  dos::OpenFile(source, kSourceFile, dos::OpenMode::Binary);
  // A read-only file cannot be opened for writing; reading is all we need.
  if (dos::LastError() != 0) dos::OpenFile(source, kSourceFile, dos::OpenMode::Input);
  if (dos::LastError() != 0) StopOnSourceError(source);
  std::string first(1, '\0');
  dos::ReadBytes(kSourceFile, first);
  const int16_t error = dos::LastError();
  // An empty source is no Fast Load file; one whose first byte cannot be
  // read is not known to be none.
  if (IsReadFailure(error)) StopOnSourceError(source);
  const bool fastLoad = error == 0 && static_cast<unsigned char>(first[0]) == kFastLoadMark;
  dos::CloseFile({kSourceFile});
  return fastLoad;
}

}  // namespace

namespace {

// The index of the first byte at or after from that can start a comment or
// continuation mark, or change whether one counts (" ' _ R r); the size when
// there is none. Most bytes of a line are none of these.
size_t NextMarkCandidate(std::string_view line, size_t from) {
  size_t i = from;
#if defined(__SSE2__)
  const __m128i quote = _mm_set1_epi8('"'), apostrophe = _mm_set1_epi8('\'');
  const __m128i underscore = _mm_set1_epi8('_'), upperR = _mm_set1_epi8('R'), lowerR = _mm_set1_epi8('r');
  for (; i + 16 <= line.size(); i += 16) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(line.data() + i));
    const __m128i hits = _mm_or_si128(
        _mm_or_si128(_mm_cmpeq_epi8(chunk, quote), _mm_cmpeq_epi8(chunk, apostrophe)),
        _mm_or_si128(_mm_cmpeq_epi8(chunk, underscore),
                     _mm_or_si128(_mm_cmpeq_epi8(chunk, upperR), _mm_cmpeq_epi8(chunk, lowerR))));
    if (const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(hits)); mask != 0)
      return i + static_cast<size_t>(std::countr_zero(mask));
  }
#endif
  for (; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '"' || c == '\'' || c == '_' || c == 'R' || c == 'r') return i;
  }
  return line.size();
}

}  // namespace

int32_t CodeEnd(std::string_view line) {
  bool insideLiteral = false;
  size_t mark = std::string_view::npos;
  for (size_t i = NextMarkCandidate(line, 0); i < line.size(); i = NextMarkCandidate(line, i + 1)) {
    const char c = line[i];
    if (c == '"') {
      insideLiteral = !insideLiteral;
    } else if (insideLiteral) {
      continue;
    } else if (c == '\'' || c == '_') {
      mark = i;
      break;
    } else if (MatchesAt(line, i, "REM") && (i + 3 >= line.size() || !ContinuesName(line[i + 3]))) {
      mark = i;
      break;
    }
  }
  const size_t codeLength = mark == std::string_view::npos ? line.size() : mark;
  bool onlyBlanks = true;
  for (size_t i = 0; i < codeLength && onlyBlanks; ++i) onlyBlanks = IsBlankOrNul(line[i]);
  if (onlyBlanks) return 1;
  return mark == std::string_view::npos ? kNoCommentMark : static_cast<int32_t>(mark + 1);
}

bool HasExcludedStatement(std::string_view line, int32_t limit,
                          const std::array<std::string, kKeywordCount>& keywords,
                          std::array<int32_t, kKeywordCount>& counts) {
  // One pass for all keywords; each keyword's search goes on after the end
  // of an occurrence that is no statement.
  std::array<bool, kKeywordCount> found{};
  std::array<size_t, kKeywordCount> from{};
  size_t left = kKeywordCount;
  const size_t end = std::min(line.size(), static_cast<size_t>(std::max<int32_t>(limit, 1) - 1));
  // For each letter a-z the keywords (words of letters) that start with it,
  // so that a byte costs one test and a letter only the keywords it can start.
  std::array<uint8_t, 26> keywordsOf{};
  for (size_t k = 0; k < kKeywordCount; ++k) {
    const char initial = keywords[k].empty() ? '\0' : Upper(keywords[k][0]);
    if (initial >= 'A' && initial <= 'Z') keywordsOf[static_cast<size_t>(initial - 'A')] |= 1u << k;
  }
  bool evenQuotes = true;
  for (size_t at = 0; at < end; ++at) {
    const char c = line[at];
    if (c == '"') {
      evenQuotes = !evenQuotes;
      continue;
    }
    const unsigned letter = static_cast<unsigned>(static_cast<unsigned char>(c) | 0x20) - 'a';
    if (letter >= 26 || keywordsOf[letter] == 0) continue;
    for (unsigned candidates = keywordsOf[letter]; candidates != 0; candidates &= candidates - 1) {
      const auto k = static_cast<size_t>(std::countr_zero(candidates));
      if (found[k] || at < from[k] || !MatchesAt(line, at, keywords[k])) continue;
      const size_t after = at + keywords[k].size();
      from[k] = after;
      if (evenQuotes && after < line.size() && IsBlankOrNul(line[after]) &&
          (at == 0 || IsBlankOrNul(line[at - 1]) || line[at - 1] == ':')) {
        found[k] = true;
        ++counts[k];
        if (--left == 0) return true;
      }
    }
  }
  return left < kKeywordCount;
}

namespace {

// Appends the line as it goes to the target to out; false when it is
// unchanged (out is then left alone).
bool ConvertLineInto(std::string_view line, State& state, std::string& out) {
  if (line.empty()) return false;
  const size_t firstQuote = line.find('"');
  if (firstQuote == std::string_view::npos) return false;
  if (line.find("'$N") != std::string_view::npos) return false;
  const int64_t codeEnd = CodeEnd(line);
  if (codeEnd == 1 || static_cast<int64_t>(firstQuote) + 1 >= codeEnd) return false;
  if (HasExcludedStatement(line, static_cast<int32_t>(codeEnd), state.excludedKeywords,
                           state.excludedLineCounts))
    return false;

  const Arguments& arguments = state.arguments;
  size_t copied = 0;  // line[0, copied) is in out
  size_t from = firstQuote;
  for (;;) {
    const size_t open = line.find('"', from);
    if (open == std::string_view::npos || static_cast<int64_t>(open) + 1 >= codeEnd) break;
    const size_t close = line.find('"', open + 1);
    if (close == std::string_view::npos || static_cast<int64_t>(close) + 1 >= codeEnd) break;
    from = close + 1;
    const auto length = static_cast<int32_t>(close - open - 1);
    if (length < arguments.minLength || length > kLongestMovableLiteral) continue;

    const int16_t number = state.literalTable.FindOrAdd(line.substr(open + 1, close - open - 1));
    out.append(line, copied, open - copied);
    if (number != 0) {
      out += ' ';
      out += arguments.sourceBaseName;
      out += "CS$(";
      out += std::to_string(number);
      out += ')';
      ++state.substitutionCount;
    } else {
      out.append(line, open, close - open + 1);
    }
    copied = close + 1;
  }
  out.append(line, copied);
  return true;
}

}  // namespace

std::string ConvertLine(std::string_view line, State& state) {
  std::string out;
  return ConvertLineInto(line, state, out) ? out : std::string(line);
}

std::string DeclarationLine(std::string_view sourceBaseName, std::string_view date) {
  return "Declare Function " + std::string(sourceBaseName) +
         "CS$ (BYVAL LiteralString%)   'Converted " + std::string(date);
}

void ScanSource(State& state) {
  const Arguments& arguments = state.arguments;
  state.substitutionCount = 0;
  state.literalTable.Clear();

  if (IsFastLoadFile(arguments.source))
    FatalStop("Cannot process QuickBASIC - Fast Load and Save files!");

  dos::OpenFile(arguments.source, kSourceFile, dos::OpenMode::Input);
  if (dos::LastError() != 0) StopOnSourceError(arguments.source);
  dos::OpenReplacement(arguments.target, kTargetFile);
  if (dos::LastError() != 0) FatalStop("Cannot Create " + arguments.target);

  WriteTargetLine(DeclarationLine(arguments.sourceBaseName, ConversionDate()));
  if (arguments.include != "NUL")
    WriteTargetLine("''$INCLUDE: '" + arguments.include +
                    "'   'Move this line and Un-Rem for testing in QB");
  WriteTargetLine("");

  std::string line, converted;  // their storage serves every line
  bool textEnded = false;
  do {
    dos::ReadLine(kSourceFile, line);
    if (IsReadFailure(dos::LastError())) StopOnSourceError(arguments.source);
    // A read that met the end of the text ends the source even when bytes
    // follow its Ctrl-Z: AtEnd would look past them.
    textEnded = dos::LastError() == kInputPastEnd;
    converted.clear();
    WriteTargetLine(ConvertLineInto(line, state, converted) ? converted : line);
    if (!textEnded) {
      textEnded = dos::AtEnd(kSourceFile);
      if (dos::LastError() != 0) StopOnSourceError(arguments.source);
    }
  } while (!textEnded);

  dos::CloseFile({kSourceFile});
}

}  // namespace litmover
