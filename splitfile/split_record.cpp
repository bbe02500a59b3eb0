// The split file's records and REJOIN's searches.
//   AppendRecord        formats one record (BASSPLIT)
//   ParseRecord         reads one raw record: number, kind, text (REJOIN)
//   RecordLineNumber    the number a record applies to
//   RejoinCommentStart  where a comment record puts its text
// (FindRem and the literal searches are inline in split_record.h.)
#include "split_record.h"

#include <algorithm>
#include <charconv>

namespace splitfile {

namespace {

char* PutNumber(char* at, int32_t number) { return std::to_chars(at, at + 11, number).ptr; }

// The record's number from its start; at ends behind the digits. No quote
// or colon can stand in front of that, so the rest is searched from there.
int16_t ParseLineNumber(std::string_view record, size_t& at) {
  at = 0;
  while (at < record.size() && record[at] == ' ') ++at;
  const bool negative = at < record.size() && record[at] == '-';
  if (negative) ++at;
  // Wider arithmetic wraps the same way modulo 65536; the value is cut once.
  uint32_t value = 0;
  for (; at < record.size(); ++at) {
    const unsigned digit = static_cast<unsigned char>(record[at]) - unsigned{'0'};
    if (digit > 9) break;
    value = value * 10 + digit;
  }
  if (negative) value = 0u - value;
  return static_cast<int16_t>(static_cast<uint16_t>(value));
}

// A comment may hold a double quote: a record whose ":" stands in front of
// its first quote and whose text starts with the comment's own apostrophe
// or REM is a comment record all the same.
bool IsCommentWithQuote(std::string_view record, size_t colon) {
  if (colon == kNone || colon + 2 >= record.size()) return false;
  const std::string_view text = record.substr(colon + 2);
  if (text[0] == '\'') return true;
  return text.size() >= 3 && (text[0] | 0x20) == 'r' && (text[1] | 0x20) == 'e' && (text[2] | 0x20) == 'm';
}

}  // namespace

void AppendRecord(const Record& record, const Place& place, std::string& out) {
  // Everything in front of the text, built in place: numbers and marks.
  char head[64];
  char* end = PutNumber(head, record.number);
  *end++ = ' ';
  *end++ = '@';
  end = PutNumber(end, place.line);
  *end++ = ',';
  end = PutNumber(end, place.column);
  if (!record.comment) {
    const std::string_view mark = place.passing ? " pass \"" : " \"";
    end = std::copy(mark.begin(), mark.end(), end);
    out.append(head, end);
    out += record.text;
    out += "\"\r\n";
  } else {
    *end++ = ':';
    *end++ = ' ';
    out.append(head, end);
    out += record.text;
    out += "\r\n";
  }
}

int16_t RecordLineNumber(std::string_view raw) {
  size_t at = 0;
  return ParseLineNumber(raw, at);
}

ParsedRecord ParseRecord(std::string_view raw) {
  ParsedRecord parsed;
  size_t at = 0;
  parsed.record.number = ParseLineNumber(raw, at);
  // The quote of a string record comes right after the number and its
  // blank: a plain loop reaches it sooner than a search call.
  size_t open = at;
  size_t colon = kNone;
  while (open < raw.size() && raw[open] != '"') {
    if (raw[open] == ':' && colon == kNone) colon = open;
    ++open;
  }
  if (open < raw.size() && !IsCommentWithQuote(raw, colon)) {
    parsed.quotePos = static_cast<int32_t>(open + 1);
    const size_t close = std::min(raw.find('"', open + 1), raw.size());
    parsed.record.text = raw.substr(open + 1, close - open - 1);
    parsed.refused = close + 1 < raw.size() && raw.find('"', close + 1) != kNone;
    return parsed;
  }
  parsed.record.comment = true;
  // The character after the ":" is the separating blank, not text.
  if (colon == kNone) colon = raw.find(':', at);
  const size_t from = colon == kNone ? 1 : colon + 2;
  parsed.record.text = from < raw.size() ? raw.substr(from) : std::string_view();
  return parsed;
}

size_t RejoinCommentStart(std::string_view line, size_t searchPos) {
  const size_t from = searchPos == 0 ? 0 : searchPos - 1;
  if (from >= line.size()) return kNone;
  const size_t apostrophe = line.find('\'', from);
  return apostrophe != kNone ? apostrophe : FindRem(line, from);
}

}  // namespace splitfile
