/*
 * Turns the command tail, the answers at the console and the defaults into checked Arguments. Six
 * texts in Fields carry the values: ParseTail fills them from the tail, AskFields asks from the
 * field where the tail stopped unless the tail holds a ";", and only then are names and numbers
 * completed and checked. The order matters, since the target, object and include names are built
 * from the source's base name and are compared with the names finished before them. A name that
 * fails its check ends the run in FatalStop.
 */
#include "arguments.h"

#include <algorithm>
#include <array>

#include "common/console.h"
#include "common/files.h"
#include "common/screen.h"
#include "common/system.h"
#include "common/text.h"

namespace litmover {

namespace {

constexpr int kFieldCount = 6;
constexpr int kAnswerLimit = 254;
constexpr int kScreenWidth = 80;
constexpr int kProcessingNameWidth = 68;
constexpr int16_t kLongestLiteral = 255;
constexpr int16_t kTooManyLiterals = 8192;
// Also the sign that no source was named: AskFields stops when this very text comes back as the
// answer.
constexpr std::string_view kNoSourceDefault = ".BAS";
// QuickBASIC's longest name, type suffix included.
constexpr size_t kLongestBasicName = 40;

// Fields 1 to 6 as texts: source, target, object, include, shortest
// literal, most literals.
struct Fields {
  std::array<std::string, kFieldCount + 1> text;  // [0] unused
  std::string sourceBaseName;
  // The question to ask next, 1 to 6; 7 after the last answer or 0 after a ";" ends the asking.
  int16_t fieldNumber = 1;
};

// "\" and "/" both separate directories on this host.
bool IsSeparator(char c) { return c == '\\' || c == '/'; }

std::string Cleaned(std::string_view text) {
  return dos::UpperCase(dos::TrimRight(dos::TrimLeft(text)));
}

// Keeps the base name in step with the source: "SRC/PROG.BAS" gives "PROG". Change text[1] through
// here, or the default output names and the function name keep the old base.
void SetSource(Fields& fields, std::string source) {
  fields.text[1] = std::move(source);
  fields.sourceBaseName = FileNamePart(StripExtension(fields.text[1]));
}

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

bool NeedsDefaultName(std::string_view name) { return name.empty() || IsSeparator(name.back()); }

// Positions count from 1, and 0 from FindText means not found. In "PROG,,OUT/;" the marks are at
// 5, 6 and 11, which gives "PROG", an empty target and "OUT/"; the ";" then ends the loop.
void ParseTail(std::string_view tail, Fields& fields) {
  const auto length = static_cast<int32_t>(tail.size());
  int32_t start = 1;
  for (int k = 1;; ++k) {
    int32_t endMark = dos::FindText(start, tail, ",");
    bool atSemicolon = false;
    if (endMark == 0) {
      endMark = dos::FindText(start, tail, ";");
      atSemicolon = endMark != 0;
      if (!atSemicolon) endMark = length + 1;
    }
    std::string text = Cleaned(dos::MidText(tail, start, endMark - start));
    if (k == 1) {
      if (text.empty()) FatalStop("No Source File Name!");
      SetSource(fields, std::move(text));
      fields.fieldNumber = 1;
    } else if (k <= kFieldCount) {
      fields.text[static_cast<size_t>(k)] = std::move(text);
      // Stays on the last field given, so the questions begin there with its text as the default:
      // after "PROG,OUT/" the target is asked first.
      fields.fieldNumber = static_cast<int16_t>(k);
    }
    start = endMark + 1;
    // A comma as the last character opens no new field: "PROG," stops here with only field 1
    // filled.
    if (endMark >= length || atSemicolon) return;
  }
}

// Targets, objects and include files: a name that is empty or names a
// directory gets the source's base name.
void AskName(Fields& fields, size_t field, std::string_view label, std::string_view extension) {
  std::string& name = fields.text[field];
  // Done before the question so that the full name shows as the default: "OUT/" becomes
  // "OUT/PROG.BA$".
  if (NeedsDefaultName(name)) name += fields.sourceBaseName + std::string(extension);
  name = PromptWithDefault(fields.fieldNumber, label, name);
}

void AskNumber(Fields& fields, size_t field, std::string_view label, std::string_view fallback) {
  std::string& text = fields.text[field];
  text = PromptWithDefault(fields.fieldNumber, label, text.empty() ? fallback : text);
}

void AskFields(Fields& fields) {
  dos::MoveCursor(dos::CursorRow(), dos::CursorColumn(), 1);
  while (fields.fieldNumber >= 1 && fields.fieldNumber <= kFieldCount) {
    switch (fields.fieldNumber) {
      case 1: {
        std::string source = PromptWithDefault(fields.fieldNumber, "Source File Name", fields.text[1]);
        // Input that ended before a single byte is no answer, not an Enter
        // that takes the default (the later questions do take theirs).
        if (dos::AnswerMissing()) {
          dos::WriteErrorLine("litmover: no answer for the source file name: standard input is at its end");
          dos::EndProgram(1);
        }
        if (source == kNoSourceDefault) FatalStop("No Source File Name!");
        SetSource(fields, std::move(source));
        break;
      }
      case 2: AskName(fields, 2, "Target File Name", ".BA$"); break;
      case 3: AskName(fields, 3, "Object File Name", ".OB$"); break;
      case 4: AskName(fields, 4, "Include / Listfile", ".BI$"); break;
      case 5: AskNumber(fields, 5, "Ignore Strings Shorter than", "5"); break;
      case 6: AskNumber(fields, 6, "Maximum Literals", "750"); break;
    }
  }
  dos::WriteLine();
}

// Completes one output name and checks it against the names before it
// (labels[i] names the clash with earlier[i]).
std::string CompletedName(std::string name, const Fields& fields, std::string_view extension,
                          std::initializer_list<std::pair<const std::string*, const char*>> earlier) {
  // Needed although AskName does the same: the question may have been skipped, or the answer
  // itself may be a folder such as "OUT/".
  if (NeedsDefaultName(name)) name += fields.sourceBaseName + std::string(extension);
  name = AddDefaultExtension(name, extension);
  if (const std::string_view fault = FileNameFault(name); !fault.empty()) {
    dos::WriteErrorLine("litmover: " + name + ": " + std::string(fault));
    FatalStop("`" + name + "' is not a valid file name!");
  }
  for (const auto& [other, clash] : earlier)
    // Another spelling of the same file (a drive, a link) is the same clash:
    // opening it for output would empty the other.
    if (name == *other || dos::SameFile(name, *other))
      FatalStop(std::string("Duplicate filenames: ") + clash);
  // A plain NUL got an extension above. It comes off only after the clash checks, so an object
  // "NUL.OB$" does not equal, as text, a target already stored as "NUL".
  if (name == "NUL" + std::string(extension)) name = "NUL";
  return name;
}

// Works in the order source, target, object, include, because each clash list points at names in
// arguments that must already be complete.
void CheckNames(const Fields& fields, Arguments& arguments) {
  arguments.source = fields.text[1];
  if (arguments.source.empty()) FatalStop("No Source File Name!");
  // Comes before the search, so "PROG" is looked for as "PROG.BAS".
  arguments.source = AddDefaultExtension(arguments.source, ".BAS");
  if (!dos::GuardedFileExists(arguments.source)) {
    // The design's message does not say which name was looked for.
    dos::WriteErrorLine("litmover: cannot find " + arguments.source);
    FatalStop("Source File Not Found");
  }
  arguments.sourceBaseName = fields.sourceBaseName;

  arguments.target = CompletedName(fields.text[2], fields, ".BA$",
                                   {{&arguments.source, "Target = Source"}});
  arguments.object = CompletedName(fields.text[3], fields, ".OB$",
                                   {{&arguments.source, "Object = Source"},
                                    {&arguments.target, "Object = Target"}});
  arguments.include = CompletedName(fields.text[4], fields, ".BI$",
                                    {{&arguments.source, "Include = Source"},
                                     {&arguments.target, "Include = Target"},
                                     {&arguments.object, "Include = Object"}});
  // Last, once the file names are known to be good: the outputs would only
  // hold BASIC that the compiler rejects.
  const std::string function = arguments.sourceBaseName + "CS$";
  // The "CS$" counts toward the limit of 40 characters, which leaves 37 for the base name; a base
  // such as "2NDPROG" or "FNTEST" fails too.
  if (const std::string_view fault = BasicNameFault(function); !fault.empty())
    FatalStop("`" + function + "' is not a valid BASIC name: " + std::string(fault));
}

// Runs after CheckNames, because the ".BI$" test needs the completed source name. Zero, a negative
// number or text without digits takes the default in both fields.
void ConvertNumbers(const Fields& fields, Arguments& arguments) {
  int16_t minLength = IntegerValue(fields.text[5]);
  if (minLength <= 0) minLength = kDefaultMinLength;
  if (minLength >= kLongestLiteral) minLength = kLongestLiteral;
  if (EndsWith(arguments.source, ".BI$")) minLength = 1;
  arguments.minLength = minLength;

  int16_t maxLiterals = IntegerValue(fields.text[6]);
  if (maxLiterals >= kTooManyLiterals) FatalStop("Cannot process >8192 strings");
  if (maxLiterals <= 0) maxLiterals = kDefaultMaxLiterals;
  arguments.maxLiterals = maxLiterals;
}

void ShowProcessingLine(std::string_view source) {
  const auto padding = kProcessingNameWidth - static_cast<int32_t>(source.size());
  dos::WriteScreenAt("Processing:  " + std::string(source) + dos::Blanks(padding),
                     dos::CursorRow(), 1, -1);
  dos::WriteLine();
}

}  // namespace

void CollectArguments(Arguments& arguments) {
  Fields fields;
  fields.text[1] = kNoSourceDefault;
  std::string tail = dos::CommandTail();
  if (!tail.empty()) {
    if (tail == kTrialTail) tail = kTrialCommandLine;
    ParseTail(tail, fields);
  }
  // A ";" anywhere in the tail suppresses every question; fields still empty get their defaults in
  // CheckNames and ConvertNumbers.
  if (tail.find(';') == std::string::npos) AskFields(fields);
  CheckNames(fields, arguments);
  ConvertNumbers(fields, arguments);
  ShowProcessingLine(arguments.source);
}

std::string PromptWithDefault(int16_t& fieldNumber, std::string_view label,
                              std::string_view defaultText) {
  const std::string prompt = std::string(label) + " [" + std::string(defaultText) + "]: ";
  const auto promptLength = static_cast<int32_t>(prompt.size());
  // Off a terminal the screen would only repeat the question that standard
  // output carries.
  if (dos::ScreenIsTerminal())
    dos::WriteScreenAt(prompt + dos::Blanks(kScreenWidth - promptLength), dos::CursorRow(), 1, -1);
  dos::WriteText(prompt);
  dos::MoveCursor(dos::CursorRow(), promptLength);
  std::string answer = Cleaned(dos::ReadConsoleLine(kAnswerLimit));
  // Counted before the ";" test, which may overrule it: a plain answer to question 3 leads to 4,
  // "OUT/;" leads to 0.
  ++fieldNumber;
  if (!answer.empty() && answer.back() == ';') {
    answer.pop_back();
    answer = dos::TrimRight(answer);
    fieldNumber = 0;
  }
  // Tested once the ";" is gone, so that a lone ";" also takes the default.
  if (answer.empty()) answer = defaultText;
  return answer;
}

std::string FileNamePart(std::string_view path) {
  const size_t mark = path.find_last_of("\\/:");
  return std::string(mark == std::string_view::npos ? path : path.substr(mark + 1));
}

// Cuts at the first "." after the last separator: "SRC.OLD/PROG.A.BAS" becomes "SRC.OLD/PROG",
// with the dot in the folder name untouched.
std::string StripExtension(std::string_view path) {
  const size_t slash = path.find_last_of("\\/");
  const size_t from = slash == std::string_view::npos ? 0 : slash + 1;
  const size_t dot = path.find('.', from);
  return std::string(dot == std::string_view::npos ? path : path.substr(0, dot));
}

// Any "." in the last component counts as an extension, so "PROG." comes back unchanged.
std::string AddDefaultExtension(std::string_view path, std::string_view extension) {
  const size_t slash = path.find_last_of("\\/");
  const size_t from = slash == std::string_view::npos ? 0 : slash + 1;
  if (path.find('.', from) != std::string_view::npos) return std::string(path);
  return std::string(path) + std::string(extension);
}

std::string_view FileNameFault(std::string_view name) {
  if (name.empty()) return "the name is empty";
  constexpr std::string_view kForbidden = "\"[]*?|<>+=;,";
  // Compared as unsigned, so that bytes from 128 up do not pass for control characters where char
  // is signed.
  for (char c : name)
    if (static_cast<unsigned char>(c) < ' ' || kForbidden.find(c) != std::string_view::npos)
      return "a DOS file name cannot hold a control character or any of \" [ ] * ? | < > + = ; ,";
  size_t from = 0;
  if (name.size() >= 2 && name[1] == ':') {
    const char drive = name[0];
    if (!dos::IsLetter(drive)) return "a \":\" follows only a drive letter";
    from = 2;
  }
  if (name.find(':', from) != std::string_view::npos) return "a \":\" follows only a drive letter at the start";
  // Caught ahead of the loop, which would see an empty last part in "OUT/" and report two
  // separators in a row.
  if (IsSeparator(name.back()) || name.back() == ':') return "the name ends with a folder, not a file";
  // Each part between separators; a leading separator roots the path.
  for (size_t at = from; at <= name.size();) {
    const size_t next = std::min(name.find_first_of("\\/", at), name.size());
    const std::string_view part = name.substr(at, next - at);
    const bool last = next == name.size();
    if (part.empty()) {
      // An empty part at the very start is the root, as in "C:/X.BA$" where at and from are both
      // 2; further on it is a doubled separator, as in "A//B".
      if (at != from) return "two folder separators cannot follow each other";
    } else if (part == "." || part == "..") {
      if (last) return "the name ends with a folder, not a file";
    } else if (part.front() == '.') {
      return "a DOS name cannot begin with a \".\" (only the folders \".\" and \"..\" do)";
    } else if (part.find('.') != part.rfind('.')) {
      return "a DOS name holds at most one \".\", before its extension";
    }
    at = next + 1;
  }
  return {};
}

bool IsValidFileName(std::string_view name) { return FileNameFault(name).empty(); }

std::string_view BasicNameFault(std::string_view name) {
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  // The "$" is left out of the character checks but counts toward the length.
  const std::string_view body = !name.empty() && name.back() == '$' ? name.substr(0, name.size() - 1) : name;
  if (body.empty() || !dos::IsLetter(body.front()) ||
      !std::all_of(body.begin(), body.end(),
                   [&](char c) { return dos::IsLetter(c) || isDigit(c) || c == '.'; }))
    return "a name begins with a letter and holds only letters, digits and periods!";
  if (name.size() > kLongestBasicName) return "a name holds at most 40 characters!";
  if (dos::UpperCase(body.substr(0, 2)) == "FN") return "a name that begins with FN calls a DEF FN function!";
  return {};
}

int16_t IntegerValue(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  uint32_t value = 0;  // only the low 16 bits count
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c == ' ') continue;
    if (c < '0' || c > '9') break;
    // Masking at each step gives the same low bits as masking once at the end and keeps the
    // product small: 70000 comes out as 4464.
    value = (value * 10 + static_cast<uint32_t>(c - '0')) & 0xFFFFu;
  }
  // Two's complement in 16 bits: 5 becomes 65531, which reads back as -5. The mask matters for
  // "-0", where 65536 must become 0.
  if (negative) value = (0x10000u - value) & 0xFFFFu;
  return static_cast<int16_t>(static_cast<uint16_t>(value));
}

}  // namespace litmover
