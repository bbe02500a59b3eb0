#include "driver.h"

#include "arguments.h"
#include "common/console.h"
#include "common/files.h"
#include "common/system.h"
#include "common/text.h"
#include "cross_reference.h"
#include "database.h"
#include "file_names.h"
#include "listing.h"
#include "objectdb/object_database.h"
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
    if (!objectdb::ModuleNameField(NameBesideDatabase(name, state.databaseName), field))
      StopProgram("The module name " + name + " cannot be written into " + state.databaseName);
    if (SameName(name, state.databaseName))
      StopProgram("Cannot write " + state.databaseName + ": it is one of the modules");
  }
  for (const std::string& list : state.listNames)
    if (SameName(list, state.databaseName))
      StopProgram("Cannot write " + state.databaseName + ": it is the module list");
}

// NUMSHEAR reads no more than this many entries of the symbol list, where
// the labels of every module come first, one module after another.
constexpr size_t kMostEntries = 32767;

// Labels past that entry are never removed. Names each module that has
// some; only those that NUMSHEAR should have removed make the run fall
// short.
void WarnOfUnreadLabels(Basxref& state) {
  size_t entry = 0;
  for (const Module& module : state.modules) {
    size_t past = 0;
    size_t removable = 0;
    int32_t firstLine = 0;
    for (const Label& label : module.labels) {
      if (label.InInclude() || ++entry <= kMostEntries) continue;
      if (past++ == 0) firstLine = label.place.line;
      if (RecordedCount(label.count, label.keptFor != 0) < 2) ++removable;
    }
    if (past == 0) continue;
    dos::WriteErrorLine("basxref: " + module.name + ": " + std::to_string(past) +
                        (past == 1 ? " label from line " : " labels from line ") + std::to_string(firstLine) +
                        (past == 1 ? " on comes" : " on come") + " after the program's first " +
                        std::to_string(kMostEntries) + ", the most NUMSHEAR reads; it will not remove " +
                        (removable == 0 ? std::string("any of them (none is removable)")
                                        : "the " + std::to_string(removable) + " of them that nothing refers to"));
    if (removable != 0) state.incomplete = true;
  }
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
    if (answer.empty() && dos::AnswerMissing()) {
      dos::WriteErrorLine("basxref: no program name: standard input ended before an answer");
      dos::EndProgram(1);
    }
    if (answer.empty()) dos::EndProgram(0);
    TakeArguments(state, dos::SplitTail(answer));
    if (state.moduleNames.empty()) dos::EndProgram(0);
  }
  CheckNames(state);

  state.modules.resize(state.moduleNames.size());
  for (size_t m = 0; m < state.moduleNames.size(); ++m) state.modules[m].name = state.moduleNames[m];
  for (int m = 1; m <= static_cast<int>(state.modules.size()); ++m) ReadModule(state, m);
  CrossReference(state);
  WarnOfUnreadLabels(state);

  ReportModules(state);
  if (state.listing) PrintListing(state);
  WriteDatabase(state);
  dos::WriteLine(state.databaseName + " has been created.");
  dos::EndProgram(state.incomplete ? 1 : 0);
}

}  // namespace basxref
