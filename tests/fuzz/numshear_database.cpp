// The object-database reader: the database is opened and checked as NUMSHEAR
// opens it, and the removable labels of its first modules are listed as the
// module passes list them. No module is read or rewritten: their names come
// from the database and could point anywhere on the host.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "database.h"
#include "harness.h"
#include "state.h"
#include "removal.h"

namespace {

constexpr std::string_view kDatabase = "FUZZ.ODB";
// A pass costs up to 32,767 list entries; a second module is the first
// whose labels must be told apart from another module's.
constexpr int kModulesListed = 2;

void ListLabels(numshear::Numshear& state) {
  numshear::OpenDatabase(state);
  const int modules = std::min<int>(state.moduleCount, kModulesListed);
  for (int module = 1; module <= modules; ++module) {
    numshear::StartModulePass(state, module);
    std::string label;
    while (numshear::NextLabel(state, module, label)) {
      std::string line = label + " PRINT";
      numshear::RemoveLabel(line, label);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::EnterPrivateFolder();
  fuzz::SetArguments({kDatabase});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::WriteInput(kDatabase, {reinterpret_cast<const char*>(data), size});
  numshear::Numshear state;
  fuzz::RunUntilStop([&] { ListLabels(state); });
  return 0;
}
