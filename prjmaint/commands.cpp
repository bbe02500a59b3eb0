#include "commands.h"

#include "common/console.h"
#include "common/errors.h"
#include "common/files.h"
#include "common/replacement.h"
#include "common/system.h"
#include "common/text.h"
#include "description.h"
#include "macros.h"
#include "tokens.h"

namespace prjmaint {

namespace {

constexpr std::string_view kProgramExtensions[] = {".COM", ".EXE", ".BAT"};

// Numbers tried for a temporary name, each one taken, before giving up.
constexpr int kTempNameTries = 1000;

std::string TrimLeadingWhite(std::string_view text) {
  size_t start = 0;
  while (start < text.size() && (text[start] == ' ' || text[start] == '\t' || text[start] == '\0')) ++start;
  return std::string(text.substr(start));
}

bool BeginsWithEcho(std::string_view command) {
  return dos::UpperCase(command.substr(0, 4)) == "ECHO";
}

// The arguments with the inline file's name, which ends the command, written
// as one word for the program.
std::string WithQuotedName(const std::string& arguments, std::string_view name) {
  if (name.empty() || !std::string_view(arguments).ends_with(name)) return arguments;
  return arguments.substr(0, arguments.size() - name.size()) + dos::QuotedForProgram(name);
}

// Where the inline file's name stands at the end of a line for the command
// processor: PRJMAINT made it from TMP or TEMP, whose text must never be
// taken for the processor's syntax.
dos::InsertedText NameAtEnd(std::string_view tail, std::string_view name) {
  if (name.empty() || !tail.ends_with(name)) return {};
  return {tail.size() - name.size(), name.size()};
}

// An inline file that cannot be had whole ends the run before its command
// runs: a command must never run on a missing or cut-short file.
[[noreturn]] void StopForInlineFile(MakeState& state, const std::string& message) {
  dos::WriteErrorLine("prjmaint: " + message);
  StopMake(state, 1);
}

// The device NUL, in any folder and with any extension.
bool IsNullDeviceName(std::string_view name) {
  const size_t folder = name.find_last_of(":\\/");
  std::string_view base = folder == std::string_view::npos ? name : name.substr(folder + 1);
  return dos::UpperCase(base.substr(0, base.find('.'))) == "NUL";
}

// What stands at a named inline file's place and must not be written there:
// through a link the text would land wherever it leads, and a FIFO or a
// device hands it to whoever reads there (or waits for one for ever). ""
// when the place is free or holds a file.
std::string RefusedPlace(std::string_view name) {
  if (IsNullDeviceName(name)) return {};
  switch (dos::EntryAt(name)) {
    case dos::EntryKind::Link: return "it is a symbolic link";
    case dos::EntryKind::Device: return "it is not a file but a device, a FIFO or a socket";
    case dos::EntryKind::Directory: return "it is a directory";
    default: return {};
  }
}

// A write or close of the inline file failed; the stop removes what was
// written of it.
[[noreturn]] void GiveUpInlineFile(MakeState& state, const std::string& name) {
  StopForInlineFile(state, "Inline file " + name + " cannot be written: " + dos::ErrorMessage(dos::LastError()));
}

// The line on standard error that says which command stopped the run, and
// how it ended.
void ReportFailedCommand(std::string_view command, uint16_t result) {
  const int kind = result >> 8;
  const std::string code = std::to_string(result & 0xFF);
  const std::string ending = dos::LastRunEnding();
  const std::string how = !ending.empty() ? ending
                          : kind == 1     ? "ended by Ctrl-C (signal " + code + ")"
                          : kind == 2     ? "ended by signal " + code
                                          : "failed with exit code " + code;
  dos::WriteErrorLine("prjmaint: command " + how + ": " + std::string(command));
}

// An inline file that was to go once used and stays is said to stay: it may
// hold what was meant for one command only.
void DeleteInlineFile(MakeState& state, const std::string& name) {
  dos::DeleteFile(name);
  if (dos::LastError() == 0 || IsNullDeviceName(name)) return;
  const std::string why = dos::ErrorMessage(dos::LastError());
  // One that a command removed itself is gone as it should be.
  if (dos::EntryAt(name) == dos::EntryKind::None) return;
  dos::WriteErrorLine("prjmaint: inline file " + name + " cannot be deleted: " + why);
  state.inlineFileLeft = true;
}

}  // namespace

int FindRule(const MakeState& state) {
  const std::string extension = FileExtension(state.targetName);
  for (size_t index = 0; index < state.ruleTable.size(); ++index) {
    const Rule& rule = state.ruleTable[index];
    if (rule.toExtension != extension) continue;
    int32_t position = 1;
    for (;;) {
      const std::string dependent = NextToken(state.dependentsText, position, kBlanks);
      if (dependent.empty()) break;
      if (FileExtension(dependent) == rule.fromExtension) return static_cast<int>(index + 1);
    }
  }
  return 0;
}

std::string NextRuleLine(MakeState& state, int rule) {
  state.commentSeen = 0;
  const std::string& text = state.ruleTable[static_cast<size_t>(rule - 1)].commandText;
  if (state.rulePosition >= static_cast<int32_t>(text.size())) {
    state.rulePosition = 0;
    return {};
  }
  return NextToken(text, state.rulePosition, "\r");
}

std::string FindProgram(MakeState& state, std::string_view name) {
  if (!state.programSearchReady) {
    const std::string path = dos::EnvironmentValue("PATH");
    state.programDirectories.assign(1, std::string());  // the current directory first
    // An empty entry ends the search, as the end of PATH does: PATH is taken
    // apart with the description file's token reader, to which an empty token
    // is the end, and a MAKE run keeps that order of search (dosrun skips it).
    for (int32_t position = 1;;) {
      std::string directory = NextToken(path, position, dos::PathListSeparator());
      if (directory.empty()) break;
      state.programDirectories.push_back(std::move(AddDirSeparator(directory)));
    }
    // DOS's command processor has commands of its own under names that the
    // host also has (ECHO, DIR, DATE): with it, a DOS name is needed.
    state.hostProgramsFound = !dos::CommandProcessorIsDos();
    state.programSearchReady = true;
  }
  const bool hasExtension = !FileExtension(name).empty();
  std::string candidate;
  for (const std::string& directory : state.programDirectories) {
    candidate.assign(directory).append(name);
    if (hasExtension) {
      if (dos::FileExists(candidate)) return candidate;
      continue;
    }
    const size_t stem = candidate.size();
    for (std::string_view tried : kProgramExtensions) {
      candidate.resize(stem);
      candidate.append(tried);
      if (dos::FileExists(candidate)) return candidate;
    }
  }
  // A host program needs no DOS name; it comes last, so that whatever a
  // DOS name finds anywhere along PATH still wins.
  if (!state.hostProgramsFound || hasExtension || name.empty() || name.find_first_of("*?") != std::string_view::npos)
    return {};
  for (const std::string& directory : state.programDirectories) {
    candidate.assign(directory).append(name);
    if (dos::FileExists(candidate) && dos::IsHostProgram(candidate)) return candidate;
  }
  return {};
}

bool HoldsShellSyntax(std::string_view arguments) {
  // A ";" that ends the line is LITMOVER's "no questions", not the shell's.
  const size_t last = arguments.find_last_not_of(" \t");
  if (last != std::string_view::npos && arguments[last] == ';') arguments = arguments.substr(0, last);
  return arguments.find_first_of("<>|&;$`*?'\"\n\r") != std::string_view::npos;
}

bool FailureIgnored(const MakeState& state, std::string_view command) {
  return (!command.empty() && command[0] == '-') || SwitchOn(state, "/I");
}

bool RunCommand(MakeState& state, const std::string& command, std::string_view inlineName) {
  int32_t position = 1;
  std::string word = NextToken(command, position, kBlanks);
  const bool dashed = !word.empty() && word[0] == '-';
  if (dashed) word.erase(0, 1);
  const bool ignored = FailureIgnored(state, command);
  const std::string arguments = dos::TrimLeft(dos::MidText(command, position));

  const std::string program = FindProgram(state, word);
  const std::string extension = FileExtension(program);
  uint16_t result;
  // A name written right after the program word ("cat<<") is part of it.
  const size_t nameStart = command.size() - inlineName.size();
  const bool glued = !inlineName.empty() && command.ends_with(inlineName) &&
                     nameStart < static_cast<size_t>(position - 1);
  // Without a DOS program's extension the program is a host one, started
  // directly only when no shell would have made more of its line.
  std::string_view ownText = arguments;
  if (!inlineName.empty() && ownText.ends_with(inlineName)) ownText.remove_suffix(inlineName.size());
  const bool direct = !program.empty() && extension.empty() && !glued && !HoldsShellSyntax(ownText);
  if (direct) {
    result = dos::RunProgram(program, WithQuotedName(arguments, inlineName));
  } else if (extension.empty()) {
    const std::string tail = glued ? "/C " + command.substr(dashed ? 1 : 0, nameStart - (dashed ? 1 : 0)) +
                                         std::string(inlineName)
                                   : "/C " + word + " " + arguments;
    result = dos::RunCommandProcessor(tail, {NameAtEnd(tail, inlineName)});
  } else if (extension == ".BAT") {
    // The batch file's folder comes from PATH: one word, whatever it holds.
    const std::string tail = "/C " + program + " " + arguments;
    const dos::InsertedText name = glued ? dos::InsertedText{} : NameAtEnd(tail, inlineName);
    result = dos::RunCommandProcessor(tail, {{3, program.size()}, name});
  } else {
    result = dos::RunProgram(program, WithQuotedName(arguments, inlineName));
  }
  // A program that could not be started at all is named, with the reason.
  if (const std::string problem = dos::LastRunProblem(); !problem.empty())
    dos::WriteErrorLine("prjmaint: " + problem);
  dos::WriteLine();
  const bool failed = result != 0 && !ignored;
  if (failed) ReportFailedCommand(command, result);
  return failed;
}

std::string TempFileName(std::string_view directory, int number, bool& allTaken) {
  allTaken = false;
  int candidateNumber = dos::TimerTick();
  for (int tries = 0; tries < kTempNameTries; ++tries, ++candidateNumber) {
    std::string candidate = std::string(directory) + std::to_string(candidateNumber);
    dos::CreateOutputFile(candidate, number, true);
    if (dos::LastError() == 0) return candidate;
    // Only a taken name is worth the next number: a missing or read-only
    // directory refuses them all.
    if (dos::EntryAt(candidate) == dos::EntryKind::None) return {};
  }
  allTaken = true;
  return {};
}

void WriteInlineFile(MakeState& state, std::string& command, InlineFile& file) {
  file.createOnly = false;
  file.deleteAfterUse = false;
  const size_t marker = command.find("<<");
  if (marker == std::string::npos) return;

  file.name = dos::TrimLeft(std::string_view(command).substr(marker + 2));
  std::string directory = dos::EnvironmentValue("TMP");
  if (directory.empty()) directory = dos::EnvironmentValue("TEMP");
  AddDirSeparator(directory);
  const int number = dos::FreeFileNumber();
  bool replacing = false;
  if (file.name.empty()) {
    bool allTaken = false;
    file.name = TempFileName(directory, number, allTaken);
    if (file.name.empty()) {
      const std::string why = allTaken ? "every number is taken" : dos::ErrorMessage(dos::LastError());
      StopForInlineFile(state, "No inline file can be created in " +
                                   (directory.empty() ? std::string("the current directory") : directory) +
                                   ": " + why);
    }
  } else {
    if (file.name.find_first_of(":\\") == std::string::npos) file.name.insert(0, directory);
    if (const std::string refused = RefusedPlace(file.name); !refused.empty()) {
      // Never opened: the command fails, as one that could not be started.
      dos::WriteErrorLine("prjmaint: Inline file " + file.name + " cannot be created: " + refused);
      std::string closing;
      SkipInlineBlock(state, closing);
      command = command.substr(0, marker) + file.name;
      file.refused = true;
      return;
    }
    // A reader, or a failure, meets the old file whole or the new one whole.
    dos::OpenReplacement(file.name, number);
    if (dos::LastError() != 0) {
      StopForInlineFile(state,
                        "Inline file " + file.name + " cannot be created: " + dos::ErrorMessage(dos::LastError()));
    }
    replacing = true;
  }
  // A replacement not put in place is removed by the stop itself, and the
  // old file stays.
  if (!replacing) state.inlineFileBeingWritten = file.name;
  command = command.substr(0, marker) + file.name;
  if (marker == 0) file.createOnly = true;

  while (!DescriptionEnded(state)) {
    std::string line = ReadDescriptionLine(state);
    const size_t closing = line.find("<<");
    if (closing != std::string::npos) {
      if (dos::UpperCase(dos::TrimLeft(std::string_view(line).substr(closing + 2))) != "KEEP") {
        file.deleteAfterUse = true;
      } else if (file.createOnly) {
        command += " created.";
      }
      break;
    }
    ExpandMacros(state, line);
    dos::WriteFileText(number, line, true);
    if (dos::LastError() != 0) GiveUpInlineFile(state, file.name);
  }
  if (replacing) {
    // A link put in its place between the look and the opening may have led
    // the new text elsewhere.
    if (const std::string refused = RefusedPlace(file.name); !refused.empty()) {
      dos::CloseFile({number});
      StopForInlineFile(state, "Inline file " + file.name + " cannot be written: " + refused);
    }
    if (dos::CommitReplacement(number) != dos::Commit::Done) GiveUpInlineFile(state, file.name);
  } else {
    dos::CloseFile({number});
    if (dos::LastError() != 0) GiveUpInlineFile(state, file.name);
  }
  state.inlineFileBeingWritten.clear();
}

bool RunCommandBlock(MakeState& state) {
  int count = 0;
  int rule = 0;
  for (;;) {
    std::string line;
    if (rule != 0) {
      line = NextRuleLine(state, rule);
    } else {
      if (DescriptionEnded(state)) break;
      line = ReadLogicalLine(state);
    }
    ++count;
    if (line.empty()) {
      if (state.commentSeen != 0) continue;
      if (count != 1) break;
      rule = FindRule(state);
      if (rule == 0) break;
      continue;
    }

    ExpandMacros(state, line);
    std::string command = TrimLeadingWhite(line);
    InlineFile file;
    WriteInlineFile(state, command, file);
    if (!SwitchOn(state, "/S") && !BeginsWithEcho(command)) dos::WriteLine(command);
    if (file.refused) {
      if (FailureIgnored(state, command)) continue;
      return false;
    }
    if (!file.createOnly && !SwitchOn(state, "/N") && RunCommand(state, command, file.name)) return false;
    if (file.deleteAfterUse) DeleteInlineFile(state, file.name);
  }
  return true;
}

}  // namespace prjmaint
