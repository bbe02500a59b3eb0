#include "common/help.h"
#include "common/system.h"
#include "dosbox/dosbox.h"
#include "driver.h"
#include "help_page.h"

int main(int argc, char** argv) {
  dos::StartProgram(argc, argv);
  dos::SetDosRunner(dos::Runner());
  dos::AnswerHelpRequest("prjmaint", prjmaint::kHelpPage);
  prjmaint::MakeState state;
  prjmaint::RunMake(state);
}
