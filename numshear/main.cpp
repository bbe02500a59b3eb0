#include "common/system.h"
#include "database.h"
#include "program.h"
#include "removal.h"

int main(int argc, char** argv) {
  dos::StartProgram(argc, argv);
  numshear::Numshear state;
  numshear::OpenDatabase(state);
  numshear::ProcessModules(state);
  dos::EndProgram(state.exitCode);
}
