// REJOIN: merges the edited texts of a split file back into a BASIC source.
#include "common/help.h"
#include "common/system.h"
#include "help_page.h"
#include "merge.h"

int main(int argc, char** argv) {
  dos::StartProgram(argc, argv);
  dos::AnswerHelpRequest("rejoin", rejoin::kHelpPage);
  rejoin::RunRejoin();
}
