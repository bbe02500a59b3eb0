// BASXREF: cross-references a QuickBASIC program's line labels and writes
// the object database that NUMSHEAR reads.
#include "common/help.h"
#include "common/system.h"
#include "driver.h"
#include "help_page.h"

int main(int argc, char** argv) {
  dos::StartProgram(argc, argv);
  dos::AnswerHelpRequest("basxref", basxref::kHelpPage);
  basxref::Basxref state;
  basxref::RunBasxref(state);
}
