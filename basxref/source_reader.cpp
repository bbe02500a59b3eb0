#include "source_reader.h"

#include <algorithm>

#include "common/errors.h"
#include "common/files.h"
#include "common/system.h"
#include "common/text.h"

namespace basxref {

namespace {

constexpr int16_t kInputPastEnd = 62;
constexpr unsigned char kFastLoadMark = 0xFC;

// What a file's lines are read into; shared by a module and its includes.
struct ReadContext {
  Basxref& state;
  Module& module;
  int moduleNumber;
  int32_t scope = 0;
  std::vector<std::string> openFiles;  // the module and the includes being read
  LineFindings findings;
};

enum class TextCheck { Text, FastLoad, Binary };

TextCheck CheckText(std::string_view line, bool first) {
  if (first && !line.empty() && static_cast<unsigned char>(line[0]) == kFastLoadMark)
    return TextCheck::FastLoad;
  return line.find('\0') == std::string_view::npos ? TextCheck::Text : TextCheck::Binary;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// NUMSHEAR blanks a label at the start of a line when a blank, a tab or the
// line's end follows it: the line's first word is what it can match. Notes
// the word when a label could be spelled so; gives it and the last line
// before that it began.
struct LineStart {
  std::string word;
  int32_t earlier = 0;
};

void NoteLineStart(Module& module, std::string_view line, int32_t readLine, LineStart& start) {
  start.word.clear();
  start.earlier = 0;
  if (line.empty() || IsBlank(line[0])) return;
  size_t end = 0;
  while (end < line.size() && !IsBlank(line[end])) ++end;
  if (end > kNameLength) return;
  const std::string_view word = line.substr(0, end);
  bool digits = true;
  for (char c : word) digits = digits && c >= '0' && c <= '9';
  if (!digits && word.back() != ':') return;
  start.word = dos::UpperCase(word);
  bool added = false;
  int32_t& last = module.lineStarts.FindOrAdd(start.word, readLine, added);
  if (!added) {
    start.earlier = last;
    last = readLine;
  }
}

void KeepAll(Module& module, uint16_t why, const std::string& reason) {
  if (module.keptFor != 0) return;
  module.keptFor = why;
  module.keptReason = reason;
}

void NoteName(Module& module, std::string_view written, const Place& place, bool constant) {
  char upper[kNameLength + 8];
  const size_t length = std::min(written.size(), sizeof upper);
  for (size_t i = 0; i < length; ++i) {
    const char c = written[i];
    upper[i] = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  }
  bool added = false;
  const int32_t index =
      module.nameIndex.FindOrAdd(std::string_view(upper, length), static_cast<int32_t>(module.names.size()), added);
  if (added) module.names.push_back({std::string(written), constant, place, 0});
  Name& name = module.names[static_cast<size_t>(index)];
  ++name.count;
  if (constant && !name.constant) {
    name.constant = true;
    name.place = place;
  }
}

void ReadFile(ReadContext& context, const std::string& name, int32_t fileIndex, int number);

std::string JoinDirectory(std::string_view directory, std::string_view name) {
  std::string joined(directory);
  if (!joined.empty() && joined.back() != '\\' && joined.back() != '/' && joined.back() != ':') {
    const bool hostWay = joined.find('/') != std::string::npos && joined.find('\\') == std::string::npos;
    joined += hostWay ? '/' : '\\';
  }
  joined += name;
  return joined;
}

void ReadInclude(ReadContext& context, const std::string& written, const Place& at) {
  Module& module = context.module;
  const std::string where = PlaceText(module, at);
  const std::string found = FindIncludeFile(written, context.openFiles.back());
  if (found.empty()) {
    KeepAll(module, kKeptForProblem, where + ": the include file " + written + " cannot be found");
    return;
  }
  for (const std::string& open : context.openFiles) {
    if (dos::SameFile(open, found)) {
      KeepAll(module, kKeptForProblem,
              where + ": the include file " + written + " includes itself, directly or through another");
      return;
    }
  }
  if (context.openFiles.size() > static_cast<size_t>(kIncludeDepth)) {
    KeepAll(module, kKeptForProblem, where + ": include files are nested too deeply");
    return;
  }
  module.includes.push_back(found);
  const auto fileIndex = static_cast<int32_t>(module.includes.size());
  const int number = kFirstIncludeFile + static_cast<int>(context.openFiles.size()) - 1;
  context.openFiles.push_back(found);
  ReadFile(context, found, fileIndex, number);
  context.openFiles.pop_back();
}

void TakeFindings(ReadContext& context, const LineFindings& f, const Place& place,
                  const LineStart& start) {
  Module& module = context.module;
  if (f.hasLabel) {
    Label label;
    label.name = f.label;
    label.scope = context.scope;
    label.place = place;
    if (place.file == 0 && !f.labelIndented) {
      label.readLine = place.line;
      label.beginsItsLine = !start.word.empty() && start.word == dos::UpperCase(label.name);
      label.earlierLine = start.earlier;
    } else {
      label.keptFor |= kKeptNotAtLineStart;
    }
    if (f.mayContinue) label.keptFor |= kKeptMayContinue;
    if (f.procedure == ProcedureEvent::Begins) label.keptFor |= kKeptOnProcedureLine;
    if (label.name.size() > kNameLength) label.keptFor |= kKeptTooLong;
    module.labels.push_back(std::move(label));
  }
  if (f.procedure == ProcedureEvent::Begins) {
    Procedure procedure;
    procedure.name = f.procedureName;
    procedure.kind = f.procedureKind;
    procedure.module = context.moduleNumber;
    procedure.place = place;
    if (f.procedureKind != 'D') {
      procedure.ordinal = ++module.procedureCount;
      context.scope = procedure.ordinal;
    }
    context.state.procedures.push_back(std::move(procedure));
  }
  for (const FoundReference& found : f.references)
    module.references.push_back({found.key, found.kind, context.scope, place});
  if (f.erl) KeepAll(module, kKeptForErl, PlaceText(module, place) + ": ERL is used");
  if (!f.problem.empty())
    KeepAll(module, kKeptForProblem, PlaceText(module, place) + ": " + f.problem);
  for (std::string_view name : f.names) NoteName(module, name, place, false);
  for (const std::string& name : f.heldNames) NoteName(module, name, place, false);
  for (const std::string& name : f.constants) NoteName(module, name, place, true);
  if (f.procedure == ProcedureEvent::Ends) context.scope = 0;
  if (f.hasInclude && !f.include.empty()) ReadInclude(context, f.include, place);
}

// A module's troubles stop the program; an include file's keep every label
// of the module.
void ReadFailure(ReadContext& context, const std::string& name, int32_t fileIndex,
                 const std::string& why) {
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
  if (fileIndex == 0) {
    // A label or a reference takes a few bytes of the file at least: room
    // for them from the start, so that a large module's are never copied
    // as they grow (only what is used is ever touched).
    const auto room = static_cast<size_t>(std::max<int64_t>(dos::FileLength(number), 0) / 32);
    context.module.labels.reserve(room);
    context.module.references.reserve(room);
  }
  Scanner scanner;
  LineStart start;
  std::string line;
  int32_t readLine = 0;
  for (;;) {
    const bool atEnd = dos::AtEnd(number);
    if (dos::LastError() == 0 && !atEnd) dos::ReadLine(number, line);
    const int16_t error = dos::LastError();
    if (error != 0 && error != kInputPastEnd) {
      if (fileIndex == 0) StopOnFile("read", name);
      ReadFailure(context, name, fileIndex, " cannot be read: " + dos::ErrorMessage(error));
      break;
    }
    if (atEnd) break;
    ++readLine;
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
    if (fileIndex == 0) NoteLineStart(context.module, line, readLine, start);
    scanner.ScanLine(line, context.findings);
    TakeFindings(context, context.findings, {fileIndex, readLine}, start);
  }
  if (fileIndex == 0) context.module.lines = readLine;
  dos::CloseFile({number});
}

}  // namespace

std::string FindIncludeFile(std::string_view name, std::string_view includingFile) {
  const std::string given(name);
  if (given.find_first_of("*?") != std::string::npos) return {};
  if (dos::FileExists(given)) return given;
  const bool rooted = !given.empty() && (given[0] == '\\' || given[0] == '/' ||
                                         (given.size() > 1 && given[1] == ':'));
  if (rooted) return {};
  const size_t slash = includingFile.find_last_of("\\/:");
  if (slash != std::string_view::npos) {
    const std::string beside = std::string(includingFile.substr(0, slash + 1)) + given;
    if (dos::FileExists(beside)) return beside;
  }
  const std::string path = dos::EnvironmentValue("INCLUDE");
  size_t from = 0;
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
  context.openFiles.push_back(module.name);
  ReadFile(context, module.name, 0, kModuleFile);
}

}  // namespace basxref
