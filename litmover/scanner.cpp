#include "scanner.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "common/errors.h"
#include "common/files.h"
#include "common/replacement.h"
#include "common/system.h"
#include "common/text.h"

namespace litmover {

namespace {

constexpr unsigned char kFastLoadMark = 252;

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
  if (dos::IsReadFailure(error)) StopOnSourceError(source);
  const bool fastLoad = error == 0 && static_cast<unsigned char>(first[0]) == kFastLoadMark;
  dos::CloseFile({kSourceFile});
  return fastLoad;
}

}  // namespace

int32_t CodeEnd(std::string_view line) {
  LineSurvey survey;
  SurveyLine(line, line.size(), StatementKeywords({}), survey);
  const std::string_view code = line.substr(0, survey.codeLength);
  if (std::all_of(code.begin(), code.end(), [](char c) { return c == ' ' || c == '\0'; })) return 1;
  return survey.codeLength == line.size() ? kNoCommentMark
                                          : static_cast<int32_t>(survey.codeLength + 1);
}

bool HasExcludedStatement(std::string_view line, int32_t limit,
                          const std::array<std::string, kKeywordCount>& keywords,
                          std::array<int32_t, kKeywordCount>& counts) {
  LineSurvey survey;
  const size_t end = std::min(line.size(), static_cast<size_t>(std::max<int32_t>(limit, 1) - 1));
  SurveyLine(line, end, StatementKeywords(keywords), survey);
  for (size_t k = 0; k < kKeywordCount; ++k)
    if ((survey.statements >> k & 1) != 0) ++counts[k];
  return survey.statements != 0;
}

LineConverter::LineConverter(State& state)
    : state_(state),
      keywords_(state.excludedKeywords),
      callStart_(" " + state.arguments.sourceBaseName + "CS$(") {}

std::string_view LineConverter::Convert(std::string_view line) {
  if (!HoldsQuote(line)) return line;
  SurveyLine(line, line.size(), keywords_, survey_);
  if (survey_.holdsApostropheDollarN) return line;
  // No quote before the code end: a comment line, or all literals in the comment.
  if (survey_.quotes.empty()) return line;
  if (survey_.statements != 0) {
    for (size_t k = 0; k < kKeywordCount; ++k)
      if ((survey_.statements >> k & 1) != 0) ++state_.excludedLineCounts[k];
    return line;
  }

  const Arguments& arguments = state_.arguments;
  const std::vector<uint32_t>& quotes = survey_.quotes;
  // A call (callStart_, at most five digits, ")") is written in place of a
  // literal of at least two bytes: this much room holds any converted line.
  const size_t room = line.size() + quotes.size() / 2 * (callStart_.size() + 6);
  if (converted_.size() < room) converted_.resize(room);
  char* const start = converted_.data();
  char* out = start;
  const auto put = [&out](const char* from, size_t count) {
    std::memcpy(out, from, count);
    out += count;
  };
  size_t copied = 0;  // line[0, copied) is in the converted text
  // The quotes pair up in order; an odd one out opens a literal that is not closed.
  for (size_t q = 0; q + 1 < quotes.size(); q += 2) {
    const size_t open = quotes[q], close = quotes[q + 1];
    const auto length = static_cast<int32_t>(close - open - 1);
    if (length < arguments.minLength || length > kLongestMovableLiteral) continue;

    const int16_t number = state_.literalTable.FindOrAdd(line.substr(open + 1, close - open - 1));
    if (number == 0) continue;  // the table is full: the literal stays as it was
    put(line.data() + copied, open - copied);
    put(callStart_.data(), callStart_.size());
    out = std::to_chars(out, out + 5, number).ptr;
    *out++ = ')';
    ++state_.substitutionCount;
    copied = close + 1;
  }
  if (copied == 0) return line;
  put(line.data() + copied, line.size() - copied);
  return std::string_view(start, static_cast<size_t>(out - start));
}

std::string ConvertLine(std::string_view line, State& state) {
  LineConverter converter(state);
  return std::string(converter.Convert(line));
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

  LineConverter converter(state);
  bool textEnded = false;
  int32_t lineNumber = 0;
  int64_t lineStart = dos::FilePosition(kSourceFile);
  int64_t textEnd = 0;  // the Ctrl-Z that ended the text, or just past the file
  do {
    // A view of the read-ahead: it holds while only the target is written.
    const std::string_view line = dos::ReadLineView(kSourceFile);
    const int16_t readError = dos::LastError();
    if (dos::IsReadFailure(readError)) StopOnSourceError(arguments.source);
    ++lineNumber;
    // A read that met the end of the text ends the source even when bytes
    // follow its Ctrl-Z: AtEnd would look past them.
    textEnded = readError == dos::kInputPastEnd;
    if (textEnded) textEnd = lineStart + static_cast<int64_t>(line.size());
    WriteTargetLine(converter.Convert(line));
    if (!textEnded) {
      lineStart = dos::FilePosition(kSourceFile);
      textEnded = dos::AtEnd(kSourceFile);
      if (dos::LastError() != 0) StopOnSourceError(arguments.source);
      if (textEnded) {
        textEnd = lineStart;
        ++lineNumber;  // a Ctrl-Z at the start of the next line
      }
    }
  } while (!textEnded);

  const bool textFollows = dos::CtrlZBeforeText(kSourceFile, textEnd) != 0;
  if (dos::LastError() != 0) StopOnSourceError(arguments.source);
  state.textCutAtLine = textFollows ? lineNumber : 0;
  dos::CloseFile({kSourceFile});
}

}  // namespace litmover
