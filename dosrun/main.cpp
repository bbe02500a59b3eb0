/*
 * Starts the program, then hands one RunState to Run, which never returns.
 */
#include "common/system.h"
#include "driver.h"

int main(int argc, char** argv) {
  dos::StartProgram(argc, argv);
  dosrun::RunState state;
  dosrun::Run(state);
}
