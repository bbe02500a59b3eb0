#include "driver.h"

#include "arguments.h"
#include "common/console.h"
#include "common/files.h"
#include "common/system.h"
#include "common/text.h"
#include "cross_reference.h"
#include "database.h"
#include "listing.h"
#include "source_reader.h"

namespace basxref {

namespace {

constexpr int kNameLimit = 127;
constexpr size_t kMostModules = 32767;

bool SameName(std::string_view first, std::string_view second) {
  return dos::UpperCase(first) == dos::UpperCase(second) || dos::SameFile(first, second);
}

// Everything that would make the database unusable or overwrite an input is
// refused before a module is read.
void CheckNames(const Basxref& state) {
  if (state.moduleNames.size() > kMostModules) StopProgram("Too many modules for one database");
  for (const std::string& name : state.moduleNames) {
    std::string field;
    if (!ModuleNameField(name, field))
      StopProgram("The module name " + name + " cannot be written into " + state.databaseName);
    if (SameName(name, state.databaseName))
      StopProgram("Cannot write " + state.databaseName + ": it is one of the modules");
  }
  for (const std::string& list : state.listNames)
    if (SameName(list, state.databaseName))
      StopProgram("Cannot write " + state.databaseName + ": it is the module list");
}

}  // namespace

namespace {
// Each argument is one word, blanks and all; one with double quotes in it
// is split as a typed answer is, as it was before names could hold blanks.
std::vector<std::string> ArgumentWords() {
  std::vector<std::string> words;
  for (std::string& argument : dos::CommandArguments()) {
    if (argument.find('"') == std::string::npos) {
      words.push_back(std::move(argument));
      continue;
    }
    for (std::string& word : dos::SplitTail(argument)) words.push_back(std::move(word));
  }
  return words;
}
}  // namespace

void RunBasxref(Basxref& state) {
  dos::WriteLine("Program Cross-Reference Utility");
  dos::WriteLine("Copyright (C) The qbtools authors.  Free software, no warranty.");
  dos::WriteLine();

  // Nothing is created before the database, so the listings of the
  // folders can be kept while the sources are looked up and read.
  dos::UseDirectoryCache(true);
  TakeArguments(state, ArgumentWords());
  if (state.moduleNames.empty()) {
    dos::WriteText("Program Name: ");
    const std::string answer = dos::ReadConsoleLine(kNameLimit);
    if (answer.empty()) dos::EndProgram(0);
    TakeArguments(state, dos::SplitTail(answer));
    if (state.moduleNames.empty()) dos::EndProgram(0);
  }
  CheckNames(state);

  state.modules.resize(state.moduleNames.size());
  for (size_t m = 0; m < state.moduleNames.size(); ++m) state.modules[m].name = state.moduleNames[m];
  for (int m = 1; m <= static_cast<int>(state.modules.size()); ++m) ReadModule(state, m);
  CrossReference(state);

  ReportModules(state);
  if (state.listing) PrintListing(state);
  WriteDatabase(state, BuildDatabase(state));
  dos::WriteLine(state.databaseName + " has been created.");
  dos::EndProgram(0);
}

}  // namespace basxref
