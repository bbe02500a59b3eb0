/*
 * Sets up the program, handles a help request, then runs the driver.
 */
#include "common/help.h"
#include "common/system.h"
#include "driver.h"
#include "help_page.h"

int main(int argc, char** argv) {
  dos::StartProgram(argc, argv);
  dos::AnswerHelpRequest("litmover", litmover::HelpPage());
  litmover::State state;
  litmover::Run(state);
}
