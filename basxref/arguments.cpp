/*
 * Turns the words of the command line into the module names, list names, listing switch and
 * database name in Basxref. Words are taken in order, and a word starting with @ is replaced by
 * the modules its list names, at that point in the order. Module names pass through AddModule,
 * which keeps the first spelling of a file. The first module found names the database, so the
 * order of the words matters.
 */
#include "arguments.h"

#include "common/errors.h"
#include "common/files.h"
#include "common/text.h"
#include "file_names.h"

namespace basxref {

namespace {


bool IsSwitch(std::string_view word) {
  return word.size() == 2 && (word[0] == '/' || word[0] == '-') && (word[1] == 'L' || word[1] == 'l');
}

// Two names of one file (another spelling, a link): NUMSHEAR would go through
// the file twice, and in the second pass, waiting for labels the first one
// blanked, could blank others that begin the same way.
bool SameName(std::string_view first, std::string_view second) {
  return dos::UpperCase(first) == dos::UpperCase(second) || dos::SameFile(first, second);
}

// A module named twice (PROG and a list that names PROG.BAS again) is one
// module.
void AddModule(Basxref& state, const std::string& name) {
  for (const std::string& known : state.moduleNames)
    if (SameName(known, name)) return;
  state.moduleNames.push_back(name);
}

void ReadModuleList(Basxref& state, const std::string& list) {
  dos::OpenFile(list, kListFile, dos::OpenMode::Input);
  if (dos::LastError() != 0) StopOnFile("open", list);
  int32_t number = 0;
  std::string line;
  while (!dos::AtEnd(kListFile)) {
    dos::ReadLine(kListFile, line);
    const int16_t error = dos::LastError();
    if (dos::IsReadFailure(error)) StopOnFile("read", list);
    // Empty lines count too, so the number in a message is the line an editor shows.
    ++number;
    // Only the right end is trimmed: a blank in front stays and makes IsPlainFileName refuse the
    // line.
    const std::string name = dos::TrimRight(line);
    if (name.empty()) continue;
    if (!IsPlainFileName(name)) {
      dos::CloseFile({kListFile});
      StopProgram(list + " line " + std::to_string(number) + " is not a module name: " + name);
    }
    const std::string module = WithDefaultExtension(dos::UpperCase(name), ".BAS");
    if (SameName(module, list)) {
      dos::CloseFile({kListFile});
      StopProgram(list + " line " + std::to_string(number) + " names the module list itself");
    }
    AddModule(state, module);
  }
  // AtEnd is the last call before this test, so an error it leaves stops the run instead of
  // passing a shortened list as whole.
  if (dos::LastError() != 0) StopOnFile("read", list);
  dos::CloseFile({kListFile});
}

}  // namespace

bool IsPlainFileName(std::string_view line) {
  if (line.empty()) return false;
  for (size_t i = 0; i < line.size(); ++i) {
    const auto c = static_cast<unsigned char>(line[i]);
    if (c < 0x20 || c == ' ' || c == 0x7F) return false;
    if (std::string_view("\"*?<>|=;,+@").find(static_cast<char>(c)) != std::string_view::npos) return false;
    // A colon passes only as the second character, behind a letter and with something after it:
    // C:PROG is accepted, C: and AB:PROG are not.
    if (c == ':') {
      const bool drive = i == 1 && dos::IsLetter(line[0]);
      if (!drive || line.size() == 2) return false;
    }
  }
  return true;
}

void TakeArguments(Basxref& state, const std::vector<std::string>& words) {
  for (const std::string& word : words) {
    if (IsSwitch(word)) {
      state.listing = true;
      continue;
    }
    // Taken before the word is handled, as AddModule may fill the list. It limits the database
    // name to the first module: @APP whose list starts with MAIN, then PROG, gives MAIN.ODB.
    const bool first = state.moduleNames.empty();
    if (word[0] == '@') {
      if (word.size() == 1) StopProgram("A module list must be named right after @");
      const std::string list = WithDefaultExtension(dos::UpperCase(word.substr(1)), ".MAK");
      state.listNames.push_back(list);
      ReadModuleList(state, list);
      // A later list may add nothing, for instance when its modules are all known already.
      if (first && state.moduleNames.empty()) StopProgram(list + " names no module");
    } else {
      AddModule(state, WithDefaultExtension(dos::UpperCase(word), ".BAS"));
    }
    if (first && !state.moduleNames.empty())
      state.databaseName = ReplaceExtension(state.moduleNames.front(), ".ODB");
  }
}

}  // namespace basxref
