// Writes LMKRNL.OBJ, the LITMOVERKRNL routine, under the name given on the
// command line. Run by the build; exit code 1 when the file cannot be written.
#include <string>

#include "common/console.h"
#include "common/errors.h"
#include "common/files.h"
#include "common/system.h"
#include "kernel.h"

int main(int argc, char** argv) {
  dos::StartProgram(argc, argv);
  std::string name = dos::CommandTail();
  if (name.empty()) name = std::string(litmover::kKernelObjectName);

  dos::GuardedDeleteFile(name);
  dos::OpenFile(name, 1, dos::OpenMode::Binary);
  bool written = dos::LastError() == 0;
  for (const std::string& record : litmover::KernelModuleRecords()) {
    if (!written) break;
    dos::WriteBytes(1, record);
    written = dos::LastError() == 0;
  }
  if (written) {
    dos::CloseFile({1});
    written = dos::LastError() == 0;
  }
  if (!written) {
    dos::WriteLine("Cannot write " + name + ": " + dos::ErrorMessage(dos::LastError()));
    dos::EndProgram(1);
  }
  dos::EndProgram(0);
}
