// REJOIN: merges the edited texts of a split file back into a BASIC source.
#include "common/system.h"
#include "merge.h"

int main(int argc, char** argv) {
  dos::StartProgram(argc, argv);
  rejoin::RunRejoin();
}
