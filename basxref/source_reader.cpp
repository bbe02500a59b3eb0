/*
 * Reads a module and the include files it names line by line, and gathers their labels,
 * procedures, references and names in the module's tables. ReadFile passes each line to a Scanner
 * and TakeFindings stores what it found; an include makes ReadInclude call ReadFile again before
 * the outer file's next line is read. One ReadContext goes through this recursion, so the scope
 * and the findings buffer are shared by the nested files. FindEarlierLines needs the whole module
 * read, and CountReferences comes last.
 */
#include "source_reader.h"

#include <algorithm>
#include <new>

#include "common/console.h"
#include "common/errors.h"
#include "common/files.h"
#include "common/system.h"
#include "common/text.h"
#include "cross_reference.h"
#include "objectdb/object_database.h"

namespace basxref {

namespace {

constexpr unsigned char kFastLoadMark = 0xFC;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// What a file's lines are read into; shared by a module and its includes.
struct ReadContext {
  Basxref& state;
  Module& module;
  int moduleNumber;
  // 0 at module level, else the ordinal of the SUB or FUNCTION being read; it carries into and out
  // of include files.
  int32_t scope = 0;
  std::vector<std::string> openFiles;  // the module and the includes being read
  // One buffer for all nested files: reading an include overwrites the findings of the line that
  // named it.
  LineFindings findings;
};

enum class TextCheck { Text, FastLoad, Binary };

// The mark counts only as the very first byte of a file, and is tested before the NUL search so
// that such a file gets its own message even when its first line holds NULs.
TextCheck CheckText(std::string_view line, bool first) {
  if (first && !line.empty() && static_cast<unsigned char>(line[0]) == kFastLoadMark)
    return TextCheck::FastLoad;
  return line.find('\0') == std::string_view::npos ? TextCheck::Text : TextCheck::Binary;
}

// Stands for the start word of an include file's line: TakeFindings then records no line start for
// it.
const std::string kNoWord;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// NUMSHEAR blanks a label at the start of a line when a blank, a tab or the
// line's end follows it: the line's first word is what it can match. Gives
// the word in upper case when a label could be spelled so, else "".
void LineStartWord(std::string_view line, std::string& word) {
  word.clear();
  if (line.empty() || IsBlank(line[0])) return;
  size_t end = 0;
  while (end < line.size() && !IsBlank(line[end])) ++end;
  if (end > objectdb::kNameLength) return;
  const std::string_view first = line.substr(0, end);
  bool digits = true;
  for (char c : first) digits = digits && c >= '0' && c <= '9';
  // "100" passes and "start:" gives "START:", but "PRINT" and "A:B" give "": a word that is not
  // all digits must end in a colon. The blank test above ensures that first is not empty.
  if (!digits && first.back() != ':') return;
  word = dos::UpperCase(first);
}

bool SameWord(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (dos::UpperChar(a[i]) != dos::UpperChar(b[i])) return false;
  return true;
}

// For each label that begins its line: the last line before it that
// begins with the same word, which NUMSHEAR would blank instead. The
// words are those of the labels themselves and of the other line starts,
// so the table holds only which of them came last: 4 bytes a slot.
void FindEarlierLines(Module& module) {
  constexpr uint32_t kOther = 0x80000000;  // an index into otherLineStarts
  constexpr uint32_t kFree = UINT32_MAX;
  size_t starts = module.otherLineStarts.size();
  for (const Label& label : module.labels) starts += label.beginsItsLine ? 1 : 0;
  // A power of two, so that a mask can wrap the probe, and at least twice the entries, so that a
  // probe always meets a free slot: 20 line starts give 64 slots.
  size_t size = 16;
  while (size < starts * 2) size *= 2;
  std::vector<uint32_t> last(size, kFree);
  // A label's name keeps its case as written while the other words are in upper case, hence
  // UpperHash and SameWord in the lookup.
  auto word = [&](uint32_t entry) {
    if ((entry & kOther) == 0) return module.LabelName(module.labels[entry]);
    return CountedAt(module.lineStartWords, module.otherLineStarts[entry & ~kOther].wordAt);
  };
  auto line = [&](uint32_t entry) {
    return (entry & kOther) == 0 ? module.labels[entry].place.line : module.otherLineStarts[entry & ~kOther].line;
  };
  // The line before this one that began with its word, or 0.
  auto note = [&](uint32_t entry) {
    const std::string_view text = word(entry);
    size_t at = UpperHash(text) & (size - 1);
    while (last[at] != kFree && !SameWord(word(last[at]), text)) at = (at + 1) & (size - 1);
    const int32_t earlier = last[at] == kFree ? 0 : line(last[at]);
    last[at] = entry;
    return earlier;
  };
  size_t other = 0;
  for (size_t i = 0; i < module.labels.size(); ++i) {
    Label& label = module.labels[i];
    if (!label.beginsItsLine) continue;
    // Both lists rise by line, for labels from include files are skipped above. Entering the other
    // starts up to the label's line keeps the table to what stands before it; those after the last
    // label are never needed.
    for (; other < module.otherLineStarts.size() && module.otherLineStarts[other].line < label.place.line; ++other)
      note(static_cast<uint32_t>(other) | kOther);
    label.earlierLine = note(static_cast<uint32_t>(i));
  }
  module.otherLineStarts = {};
  module.lineStartWords = {};
}

// The first reason stays; later ones in the same module are dropped, so the order of the calls
// decides which one is reported.
void KeepAll(Module& module, uint16_t why, const std::string& reason) {
  if (module.keptFor != 0) return;
  module.keptFor = why;
  module.keptReason = reason;
}

void NoteName(Module& module, std::string_view written, const Place& place, bool constant) {
  char upper[objectdb::kNameLength + 8];
  const size_t length = std::min(written.size(), sizeof upper);
  for (size_t i = 0; i < length; ++i) upper[i] = dos::UpperChar(written[i]);
  bool added = false;
  const int32_t index =
      module.nameIndex.FindOrAdd(std::string_view(upper, length), static_cast<int32_t>(module.names.size()), added);
  if (added) module.names.push_back({std::string(written), constant, place, 0});
  Name& name = module.names[static_cast<size_t>(index)];
  ++name.count;
  // A CONST read after a use of the name moves the place to the definition; a further CONST leaves
  // it there.
  if (constant && !name.constant) {
    name.constant = true;
    name.place = place;
  }
}

// Declared early because ReadInclude and ReadFile call each other.
void ReadFile(ReadContext& context, const std::string& name, int32_t fileIndex, int number);

std::string JoinDirectory(std::string_view directory, std::string_view name) {
  std::string joined(directory);
  if (!joined.empty() && joined.back() != '\\' && joined.back() != '/' && joined.back() != ':') {
    // A slash is added only when the directory already uses slashes and no backslash: "src/inc"
    // gives "src/inc/QB.BI", "LIB" gives "LIB\QB.BI", and "C:" takes no separator.
    const bool hostWay = joined.find('/') != std::string::npos && joined.find('\\') == std::string::npos;
    joined += hostWay ? '/' : '\\';
  }
  joined += name;
  return joined;
}

// Whatever fails here keeps every label of the module, and reading goes on with the including
// file's next line.
void ReadInclude(ReadContext& context, const std::string& written, const Place& at) {
  Module& module = context.module;
  const std::string where = PlaceText(module, at);
  const std::string found = FindIncludeFile(written, context.openFiles.back());
  if (found.empty()) {
    KeepAll(module, kKeptForProblem, where + ": the include file " + written + " cannot be found");
    return;
  }
  // Only files still open count: a file included twice in succession is read twice and gets two
  // entries in includes.
  for (const std::string& open : context.openFiles) {
    if (dos::SameFile(open, found)) {
      KeepAll(module, kKeptForProblem,
              where + ": the include file " + written + " includes itself, directly or through another");
      return;
    }
  }
  // openFiles also holds the module, so a size of 8 means seven includes are open and the next
  // takes file number 2 + 8 - 1 = 9, the last before kDatabaseFile.
  if (context.openFiles.size() > static_cast<size_t>(kIncludeDepth)) {
    KeepAll(module, kKeptForProblem, where + ": include files are nested too deeply");
    return;
  }
  module.includes.push_back(found);
  // Taken after the push, so the first include is file 1 and 0 stays the module's own.
  const auto fileIndex = static_cast<int32_t>(module.includes.size());
  const int number = kFirstIncludeFile + static_cast<int>(context.openFiles.size()) - 1;
  // While it is on the list, the file is the one that nested includes are looked for beside;
  // taking it off frees its depth and its file number for the next include.
  context.openFiles.push_back(found);
  ReadFile(context, found, fileIndex, number);
  context.openFiles.pop_back();
}

// The order sets the scopes: a label on a SUB line belongs to the scope outside, the references on
// that line to the new procedure, and those on the closing line still to the procedure that ends.
void TakeFindings(ReadContext& context, const LineFindings& f, const Place& place,
                  const std::string& startWord) {
  Module& module = context.module;
  bool labelBeginsLine = false;
  if (f.hasLabel) {
    Label label;
    label.nameAt = AppendCounted(module.labelNames, f.label);
    label.scope = context.scope;
    label.place = place;
    if (place.file == 0 && !f.labelIndented) {
      label.startsLine = true;
      // "100 PRINT" qualifies; "100PRINT" does not, as its first word is no label and startWord is
      // empty.
      label.beginsItsLine = !startWord.empty() && startWord == dos::UpperCase(f.label);
      labelBeginsLine = label.beginsItsLine;
    } else {
      label.keptFor |= kKeptNotAtLineStart;
    }
    if (f.mayContinue) label.keptFor |= kKeptMayContinue;
    if (f.procedure == ProcedureEvent::Begins) label.keptFor |= kKeptOnProcedureLine;
    if (f.label.size() > objectdb::kNameLength) label.keptFor |= kKeptTooLong;
    module.labels.push_back(label);
    AddToGroup(module, module.labels.size() - 1);
  }
  if (!startWord.empty() && !labelBeginsLine)
    module.otherLineStarts.push_back({place.line, AppendCounted(module.lineStartWords, startWord)});
  if (f.procedure == ProcedureEvent::Begins) {
    Procedure procedure;
    procedure.name = f.procedureName;
    procedure.kind = f.procedureKind;
    procedure.module = context.moduleNumber;
    procedure.place = place;
    // A DEF FN opens no scope: its ordinal stays 0 and its line's references keep the scope around
    // it.
    if (f.procedureKind != 'D') {
      procedure.ordinal = ++module.procedureCount;
      context.scope = procedure.ordinal;
    }
    context.state.procedures.push_back(std::move(procedure));
  }
  for (const FoundReference& found : f.references) {
    if (CountAtOnce(context.state, context.moduleNumber, found.key, found.kind, context.scope, place)) continue;
    // An include file number that does not fit cannot be had in memory.
    if (place.file >= (1 << 26)) throw std::bad_alloc();
    Reference reference{0, place.line, context.scope,
                        static_cast<uint32_t>(place.file) << 5 | static_cast<uint32_t>(found.kind)};
    // Most keys are line numbers: their value takes no text.
    const std::string& key = found.key;
    // Nine digits fit in 32 bits. A leading zero would be lost in a value, so "100" becomes the
    // number 100 while "0100" is kept as text; "0" alone is a number.
    if (!key.empty() && key.size() <= 9 && key.find_first_not_of("0123456789") == std::string::npos &&
        (key[0] != '0' || key.size() == 1)) {
      for (char c : key) reference.key = reference.key * 10 + static_cast<uint32_t>(c - '0');
      reference.bits |= Reference::kNumber;
    } else {
      reference.key = AppendCounted(module.referenceKeys, key);
    }
    module.references.push_back(reference);
  }
  if (f.erl) KeepAll(module, kKeptForErl, PlaceText(module, place) + ": ERL is used");
  if (!f.problem.empty())
    KeepAll(module, kKeptForProblem, PlaceText(module, place) + ": " + f.problem);
  for (std::string_view name : f.names) NoteName(module, name, place, false);
  for (const std::string& name : f.heldNames) NoteName(module, name, place, false);
  for (const std::string& name : f.constants) NoteName(module, name, place, true);
  if (f.procedure == ProcedureEvent::Ends) context.scope = 0;
  // Must come last: the nested ReadFile refills the buffer that f refers to.
  if (f.hasInclude && !f.include.empty()) ReadInclude(context, f.include, place);
}

// A module's troubles stop the program; an include file's keep every label
// of the module.
void ReadFailure(ReadContext& context, const std::string& name, int32_t fileIndex,
                 const std::string& why) {
  // StopProgram does not return, so only include files reach KeepAll.
  if (fileIndex == 0) StopProgram(name + why);
  KeepAll(context.module, kKeptForProblem, "the include file " + name + why);
}

void ReadFile(ReadContext& context, const std::string& name, int32_t fileIndex, int number) {
  dos::OpenFile(name, number, dos::OpenMode::Input);
  if (dos::LastError() != 0) {
    if (fileIndex == 0) StopOnFile("open", name);
    ReadFailure(context, name, fileIndex, ": " + dos::ErrorMessage(dos::LastError()));
    dos::CloseFile({number});
    return;
  }
  // Each file has its own Scanner, so what it holds from one line to the next does not pass into
  // an include or back.
  Scanner scanner;
  std::string startWord;
  std::string line;
  int32_t readLine = 0;
  for (;;) {
    const bool atEnd = dos::AtEnd(number);
    if (dos::LastError() == 0 && !atEnd) dos::ReadLine(number, line);
    // Checked before atEnd is acted on, so that a failed read is not taken for the end of the
    // file.
    const int16_t error = dos::LastError();
    if (dos::IsReadFailure(error)) {
      if (fileIndex == 0) StopOnFile("read", name);
      ReadFailure(context, name, fileIndex, " cannot be read: " + dos::ErrorMessage(error));
      break;
    }
    if (atEnd) break;
    ++readLine;
    // Every line is checked, so an include may be refused halfway; what its earlier lines gave
    // stays in the module.
    switch (CheckText(line, readLine == 1)) {
      case TextCheck::Text:
        break;
      case TextCheck::FastLoad:
        dos::CloseFile({number});
        ReadFailure(context, name, fileIndex,
                    " is a QuickBASIC Fast Load file; save it as text first");
        return;
      case TextCheck::Binary:
        dos::CloseFile({number});
        ReadFailure(context, name, fileIndex, " is not a text file");
        return;
    }
    // Only a warning: the mark stays in the line, so a "100" right after it is not a start word of
    // digits.
    if (readLine == 1 && line.starts_with(kByteOrderMark))
      dos::WriteErrorLine("basxref: " + name + " begins with a UTF-8 byte-order mark (EF BB BF), which " +
                          "QuickBASIC takes for text at the start of line 1");
    if (fileIndex == 0) LineStartWord(line, startWord);
    scanner.ScanLine(line, context.findings);
    TakeFindings(context, context.findings, {fileIndex, readLine}, fileIndex == 0 ? startWord : kNoWord);
  }
  if (fileIndex == 0) context.module.lines = readLine;
  dos::CloseFile({number});
}

}  // namespace

std::string FindIncludeFile(std::string_view name, std::string_view includingFile) {
  const std::string given(name);
  // A pattern names no single file, so it counts as not found.
  if (given.find_first_of("*?") != std::string::npos) return {};
  if (dos::FileExists(given)) return given;
  // A name with a root or a drive, "C:QB.BI" included, is tried only as given.
  const bool rooted = !given.empty() && (given[0] == '\\' || given[0] == '/' ||
                                         (given.size() > 1 && given[1] == ':'));
  if (rooted) return {};
  const size_t slash = includingFile.find_last_of("\\/:");
  if (slash != std::string_view::npos) {
    // The separator is kept: from "SRC\MAIN.BAS", "QB.BI" is tried as "SRC\QB.BI".
    const std::string beside = std::string(includingFile.substr(0, slash + 1)) + given;
    if (dos::FileExists(beside)) return beside;
  }
  const std::string path = dos::EnvironmentValue("INCLUDE");
  size_t from = 0;
  // Empty entries are skipped, and an unterminated last one still counts. After it, from passes
  // the size and the loop ends.
  while (from <= path.size()) {
    size_t end = path.find(';', from);
    if (end == std::string::npos) end = path.size();
    const std::string directory = dos::TrimRight(dos::TrimLeft(path.substr(from, end - from)));
    if (!directory.empty()) {
      const std::string candidate = JoinDirectory(directory, given);
      if (dos::FileExists(candidate)) return candidate;
    }
    from = end + 1;
  }
  return {};
}

void ReadModule(Basxref& state, int m) {
  Module& module = state.modules[static_cast<size_t>(m - 1)];
  ReadContext context{state, module, m, 0, {}, {}};
  // The module comes first on the list, so that an include naming the module itself is caught as a
  // circle.
  context.openFiles.push_back(module.name);
  ReadFile(context, module.name, 0, kModuleFile);
  FindEarlierLines(module);
  CountReferences(state, m);
}

}  // namespace basxref
