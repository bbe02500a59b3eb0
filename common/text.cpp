/*
 * Byte-string helpers that return new values and leave their arguments unchanged. Callers count
 * positions from 1 in int32_t while string_view counts from 0 in size_t, so the functions check
 * the range first and only then subtract 1 and convert. Counts that reach past the end are cut to
 * the text. No state is kept between calls.
 */
#include "common/text.h"

namespace dos {

namespace {
bool IsTrimmed(char c) { return c == ' ' || c == '\0'; }
}  // namespace

std::string TrimLeft(std::string_view text) {
  size_t first = 0;
  while (first < text.size() && IsTrimmed(text[first])) ++first;
  return std::string(text.substr(first));
}

std::string TrimRight(std::string_view text) {
  size_t end = text.size();
  while (end > 0 && IsTrimmed(text[end - 1])) --end;
  return std::string(text.substr(0, end));
}

std::string UpperCase(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = UpperChar(c);
  return result;
}

int32_t FindText(int32_t start, std::string_view text, std::string_view pattern) {
  if (start <= 0) return 0;
  const auto length = static_cast<int64_t>(text.size());
  if (start > length) return 0;
  // Tested after the range checks, so an empty pattern in an empty text gives 0, not 1.
  if (pattern.empty()) return start;
  const size_t from = static_cast<size_t>(start - 1);
  // Most searches are for one character (a quote, an apostrophe).
  const size_t found = pattern.size() == 1 ? text.find(pattern[0], from) : text.find(pattern, from);
  // FindText(3, "ABCABC", "BC") searches from offset 2, finds offset 4 and returns 5.
  return found == std::string_view::npos ? 0 : static_cast<int32_t>(found + 1);
}

std::string MidText(std::string_view text, int32_t start, int32_t count) {
  // substr throws when its offset lies beyond the end, so such a start must return here.
  if (start <= 0 || static_cast<int64_t>(start) > static_cast<int64_t>(text.size())) return {};
  const size_t from = static_cast<size_t>(start - 1);
  if (count < 0) return std::string(text.substr(from));
  return std::string(text.substr(from, static_cast<size_t>(count)));
}

std::string LeftText(std::string_view text, int32_t count) {
  if (count <= 0) return {};
  return std::string(text.substr(0, static_cast<size_t>(count)));
}

std::string RightText(std::string_view text, int32_t count) {
  if (count <= 0) return {};
  const size_t n = static_cast<size_t>(count);
  // The size test comes first because text.size() - n is unsigned and would wrap for a larger n.
  return n >= text.size() ? std::string(text) : std::string(text.substr(text.size() - n));
}

int CharCode(std::string_view text) {
  // Without the cast a byte of 128 or more could come out negative, and 255 would look like the
  // empty text's -1.
  return text.empty() ? -1 : static_cast<unsigned char>(text[0]);
}

std::string DecimalText(int32_t number) {
  const int64_t wide = number;
  // to_string supplies the minus itself: 5 gives " 5", -5 gives "-5".
  std::string text(wide < 0 ? "" : " ");
  text += std::to_string(wide);
  return text;
}

std::string Blanks(int32_t count) {
  return count > 0 ? std::string(static_cast<size_t>(count), ' ') : std::string();
}

std::vector<std::string> SplitTail(std::string_view tail) {
  std::vector<std::string> arguments;
  std::string current;
  bool inArgument = false, quoted = false;
  for (char c : tail) {
    if (c == '"') {
      quoted = !quoted;
      // Set by the quote itself, so "" counts as an argument although current stays empty; a "" "b
      // c"d gives three: a, an empty one and b cd.
      inArgument = true;
    } else if ((c == ' ' || c == '\t') && !quoted) {
      if (inArgument) arguments.push_back(current);
      current.clear();
      inArgument = false;
    } else {
      current += c;
      inArgument = true;
    }
  }
  if (inArgument) arguments.push_back(current);
  return arguments;
}

}  // namespace dos
