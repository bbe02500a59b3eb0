#include "common/system.h"
#include "driver.h"

int main(int argc, char** argv) {
  dos::StartProgram(argc, argv);
  prjmaint::MakeState state;
  prjmaint::RunMake(state);
}
