// BASXREF: cross-references a QuickBASIC program's line labels and writes
// the object database that NUMSHEAR reads.
#include <new>

#include "common/console.h"
#include "common/help.h"
#include "common/system.h"
#include "driver.h"
#include "help_page.h"

int main(int argc, char** argv) {
  dos::StartProgram(argc, argv);
  dos::AnswerHelpRequest("basxref", basxref::kHelpPage);
  try {
    basxref::Basxref state;
    basxref::RunBasxref(state);
  } catch (const std::bad_alloc&) {
    // The state is gone by now, and with it the memory; a database not yet
    // in place is removed at the end, an older one stays.
    dos::WriteErrorLine("basxref: Not enough memory");
    dos::EndProgram(1);
  }
}
