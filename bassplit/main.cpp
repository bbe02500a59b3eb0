// BASSPLIT: writes the split file of a BASIC source, its literals and
// comments for editing, in the records that REJOIN merges back.
#include "common/help.h"
#include "common/system.h"
#include "help_page.h"
#include "split.h"

int main(int argc, char** argv) {
  dos::StartProgram(argc, argv);
  dos::AnswerHelpRequest("bassplit", bassplit::kHelpPage);
  bassplit::Bassplit state;
  bassplit::RunBassplit(state);
  dos::EndProgram(state.exitCode);
}
