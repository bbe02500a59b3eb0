/*
 * Opens the database, then processes its modules; one Numshear state links both steps.
 */
#include "common/help.h"
#include "common/system.h"
#include "database.h"
#include "help_page.h"
#include "state.h"
#include "removal.h"

int main(int argc, char** argv) {
  dos::StartProgram(argc, argv);
  dos::AnswerHelpRequest("numshear", numshear::kHelpPage);
  numshear::Numshear state;
  numshear::OpenDatabase(state);
  numshear::ProcessModules(state);
  // LeaveModule sets this to 1, yet later modules still run.
  dos::EndProgram(state.exitCode);
}
