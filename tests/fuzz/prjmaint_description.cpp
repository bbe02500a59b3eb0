// The description reader with macro expansion: every logical line is read
// and its macros, rules and target line taken in as PRJMAINT's main loop
// does, target lines evaluated against the files in the folder; the
// commands of a due target and the lines of its inline files are read and
// expanded but neither written nor run (a fuzzed name could point anywhere
// on the host).
#include <cstddef>
#include <cstdint>
#include <string>

#include "commands.h"
#include "dependencies.h"
#include "description.h"
#include "common/errors.h"
#include "common/files.h"
#include "harness.h"
#include "macros.h"
#include "state.h"

namespace {

constexpr std::string_view kDescription = "FUZZ.MAK";

// The lines of an inline file, up to the one that closes it.
void ReadInlineLines(prjmaint::MakeState& state) {
  while (!prjmaint::DescriptionEnded(state)) {
    std::string line = prjmaint::ReadDescriptionLine(state);
    if (line.find("<<") != std::string::npos) return;
    prjmaint::ExpandMacros(state, line);
  }
}

// The command block of the target just read, as RunCommandBlock reads it.
void ReadCommands(prjmaint::MakeState& state) {
  int count = 0;
  int rule = 0;
  for (;;) {
    std::string line;
    if (rule != 0) {
      line = prjmaint::NextRuleLine(state, rule);
    } else {
      if (prjmaint::DescriptionEnded(state)) return;
      line = prjmaint::ReadLogicalLine(state);
    }
    ++count;
    if (line.empty()) {
      if (state.commentSeen != 0) continue;
      if (count != 1) return;
      rule = prjmaint::FindRule(state);
      if (rule == 0) return;
      continue;
    }
    prjmaint::ExpandMacros(state, line);
    if (line.find("<<") != std::string::npos) ReadInlineLines(state);
  }
}

void ReadDescription(prjmaint::MakeState& state) {
  dos::UseDirectoryCache(true);  // as RunMake: the dependents cost a lookup each
  dos::OpenFile(kDescription, prjmaint::kDescFile, dos::OpenMode::Input);
  if (dos::LastError() != 0) return;
  while (!prjmaint::DescriptionEnded(state)) {
    std::string line = prjmaint::ReadLogicalLine(state);
    prjmaint::DefineMacro(state, line, false);
    prjmaint::DefineRule(state, line);
    if (prjmaint::EvaluateTarget(state, line)) ReadCommands(state);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::EnterPrivateFolder();
  fuzz::SetArguments({});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::WriteInput(kDescription, {reinterpret_cast<const char*>(data), size});
  prjmaint::MakeState state;
  state.descFileName = std::string(kDescription);
  fuzz::RunUntilStop([&] { ReadDescription(state); });
  return 0;
}
