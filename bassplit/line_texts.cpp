#include "line_texts.h"

#include <array>
#include <cstring>

#include "common/text.h"

namespace bassplit {

namespace {

enum class CharClass : unsigned char { Other, Blank, Quote, Apostrophe, Colon, Word, Suffix };

constexpr std::array<CharClass, 256> kClasses = [] {
  std::array<CharClass, 256> table{};
  for (int c = 'A'; c <= 'Z'; ++c) table[c] = table[c + 32] = CharClass::Word;
  for (int c = '0'; c <= '9'; ++c) table[c] = CharClass::Word;
  table['.'] = CharClass::Word;
  for (const unsigned char c : std::string_view("$%&!#")) table[c] = CharClass::Suffix;
  table[' '] = table['\t'] = CharClass::Blank;
  table['"'] = CharClass::Quote;
  table['\''] = CharClass::Apostrophe;
  table[':'] = CharClass::Colon;
  return table;
}();

CharClass ClassOf(char c) { return kClasses[static_cast<unsigned char>(c)]; }

// Inside a statement (not at its start, not in DATA) only these can matter:
// a literal, a comment, a colon, or a word (THEN or ELSE starts a statement).
constexpr std::array<bool, 256> kStops = [] {
  std::array<bool, 256> table{};
  for (const unsigned char c : std::string_view("\"':")) table[c] = true;
  for (int c = 'A'; c <= 'Z'; ++c) table[c] = table[c + 32] = true;
  return table;
}();

bool IsKeyword(std::string_view word, std::string_view keyword) {
  if (word.size() != keyword.size()) return false;
  for (size_t i = 0; i < word.size(); ++i)
    if (dos::UpperChar(word[i]) != keyword[i]) return false;
  return true;
}

bool IsNumber(std::string_view word) {
  for (const char c : word)
    if (c < '0' || c > '9') return false;
  return true;
}

// A comment whose text starts with "$" (after blanks) is a metacommand.
bool IsMetacommand(std::string_view line, size_t from, size_t end) {
  while (from < end && ClassOf(line[from]) == CharClass::Blank) ++from;
  return from < end && line[from] == '$';
}

// What the scan knows at a point of the line. It goes on over the parts of
// a continued line: a statement may be continued, a comment may not.
struct ScanState {
  bool statementStart = true;  // REM here would be a comment
  bool firstToken = true;      // a line number here keeps the statement start
  bool inData = false;         // inside a DATA statement
};

void ScanPart(const SourceLine& line, size_t part, ScanState& scan, std::vector<LineText>& texts) {
  const std::string_view text = line.text;
  const size_t end = line.PartEnd(part);
  size_t at = line.partStarts[part];
  // The "_" that continues the line is no code of its own.
  const size_t codeEnd = part + 1 < line.partStarts.size() && end > at ? end - 1 : end;
  while (at < codeEnd) {
    if (!scan.statementStart && !scan.inData) {
      while (at < codeEnd && !kStops[static_cast<unsigned char>(text[at])]) ++at;
      if (at == codeEnd) break;
    }
    const CharClass kind = ClassOf(text[at]);
    if (kind == CharClass::Blank) {
      ++at;
      continue;
    }
    if (kind == CharClass::Quote) {
      const void* close = std::memchr(text.data() + at + 1, '"', end - at - 1);
      LineText literal;
      literal.start = at;
      literal.closed = close != nullptr;
      literal.end = literal.closed ? static_cast<size_t>(static_cast<const char*>(close) - text.data()) : end;
      literal.part = part;
      texts.push_back(literal);
      at = literal.closed ? literal.end + 1 : end;
      scan.statementStart = scan.firstToken = false;
      continue;
    }
    if (kind == CharClass::Colon) {
      ++at;
      scan.statementStart = true;
      scan.firstToken = scan.inData = false;
      continue;
    }
    if (scan.inData) {
      ++at;
      continue;
    }
    if (kind == CharClass::Apostrophe) {
      LineText comment;
      comment.kind = LineText::Kind::Comment;
      comment.start = at;
      comment.end = end;
      comment.metacommand = IsMetacommand(text, at + 1, end);
      comment.part = part;
      texts.push_back(comment);
      return;
    }
    if (kind == CharClass::Word) {
      size_t wordEnd = at + 1;
      while (wordEnd < codeEnd && ClassOf(text[wordEnd]) == CharClass::Word) ++wordEnd;
      while (wordEnd < codeEnd && ClassOf(text[wordEnd]) == CharClass::Suffix) ++wordEnd;
      const std::string_view word = text.substr(at, wordEnd - at);
      if (scan.statementStart && IsKeyword(word, "REM")) {
        LineText comment;
        comment.kind = LineText::Kind::Comment;
        comment.start = at;
        comment.end = end;
        comment.metacommand = IsMetacommand(text, wordEnd, end);
        comment.part = part;
        texts.push_back(comment);
        return;
      }
      const bool lineNumber = scan.firstToken && IsNumber(word);
      scan.inData = scan.statementStart && IsKeyword(word, "DATA");
      scan.statementStart = lineNumber || IsKeyword(word, "THEN") || IsKeyword(word, "ELSE");
      scan.firstToken = false;
      at = wordEnd;
      continue;
    }
    scan.statementStart = scan.firstToken = false;
    ++at;
  }
}

}  // namespace

void FindLineTexts(const SourceLine& line, std::vector<LineText>& texts) {
  texts.clear();
  ScanState scan;
  for (size_t part = 0; part < line.partStarts.size(); ++part) ScanPart(line, part, scan, texts);
}

}  // namespace bassplit
