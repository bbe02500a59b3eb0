// DOSRUN's driver.
//   PrepareCommand  what DOSBox is to run for the command line
//   ExitCodeOf      the exit code and message for the way the run ended
//   Run             the whole program; ends it
#include "driver.h"

#include "common/console.h"
#include "common/help.h"
#include "common/system.h"
#include "dosbox/command_line.h"
#include "dosbox/program_search.h"
#include "invocation.h"

namespace dosrun {

using dos::ExtensionOf;
using dos::FindProgramFile;

namespace {

// The exit codes and the default time limit are plain text here, not built from the constants the
// code returns, so a change to either must be made in both places.
constexpr std::string_view kUsagePage =
    "Usage: dosrun PROGRAM [ARGUMENTS...]\n"
    "       dosrun /C TEXT      (also -c TEXT)\n"
    "\n"
    "Runs a DOS program, or a line of DOSBox's command processor (COPY, DEL,\n"
    "batch files, redirection), in DOSBox without window or sound, and ends\n"
    "with the program's exit code.\n"
    "\n"
    "PROGRAM without extension is tried as .COM, .EXE and .BAT, in the current\n"
    "folder and then along PATH. The current folder is the current drive and\n"
    "folder, and each DOS_DRIVE_X folder is drive X:. Standard input (unless it\n"
    "is a terminal) is the program's, and what it writes to standard output\n"
    "comes out on standard output.\n"
    "\n"
    "Environment:\n"
    "  DOSBOX          the DOSBox to run (else dosbox-x, dosbox-staging or\n"
    "                  dosbox, the first found on PATH)\n"
    "  DOSRUN_TIMEOUT  seconds before DOSBox is stopped (default 600)\n"
    "  DOS_DRIVE_X     the folder of drive X:\n"
    "  TMPDIR          where the run's private temporary folder is made\n"
    "\n"
    "Exit codes: the program's (0-255); 2 usage; 124 time limit reached;\n"
    "125 DOSBox failed; 126 cannot be started; 127 no such program or\n"
    "command, or no DOSBox.\n";

}  // namespace

// On true, state.command and state.shownName are ready for the run. On false, message and exitCode
// are set and nothing may be started; the messages made here carry their own "dosrun: " prefix
// where they need one, because Run prints them unchanged.
bool PrepareCommand(RunState& state, std::string& message, int& exitCode) {
  const Invocation& invocation = state.invocation;
  dos::DosCommand& command = state.command;
  if (invocation.kind == Invocation::Kind::Usage) {
    message = "Usage: dosrun PROGRAM [ARGUMENTS...]  or  dosrun /C TEXT  (dosrun --help tells more)";
    exitCode = kExitUsage;
    return false;
  }
  if (invocation.kind == Invocation::Kind::Program) {
    command.file = FindProgramFile(invocation.program, true);
    // A file that was found is shown with its name as the disk spells it; one that was not found
    // keeps the name as typed.
    state.shownName = command.file.empty() ? invocation.program : dos::NameOnDisk(command.file);
    if (command.file.empty()) {
      message = "dosrun: " + invocation.program + ": no such program (.COM, .EXE or .BAT) here or along PATH";
      exitCode = kExitNotFound;
      return false;
    }
    command.tail = invocation.tail;
    // Batch files are picked out by extension before the executable test, which on Windows accepts
    // only .EXE and .COM and would refuse them. A file that exists but is neither, such as
    // NOTES.TXT, ends as not started rather than not found.
    if (ExtensionOf(command.file) == ".BAT") {
      command.kind = dos::DosCommandKind::Batch;
    } else if (dos::IsDosExecutable(command.file)) {
      command.kind = dos::DosCommandKind::Program;
    } else {
      message = "dosrun: " + state.shownName + " is not a DOS program";
      exitCode = kExitNotStarted;
      return false;
    }
    return true;
  }
  // For a /C line the tail is the whole text, and the callee fills the same outputs, so Run
  // handles its failure like the ones above.
  return dos::PrepareCommandLine(invocation.tail, command, state.shownName, message, exitCode);
}

// An empty message means there is nothing to report and must stay empty, so the prefix goes only
// before real text: a program that ended with 3 gives 3 and no message, while a timeout gives
// kExitTimeLimit and a prefixed line.
int ExitCodeOf(const RunState& state, const dos::DosRunOutcome& outcome, std::string& message) {
  message = dos::OutcomeMessage(outcome, state.shownName);
  if (!message.empty()) message.insert(0, "dosrun: ");
  return dos::OutcomeExitCode(outcome);
}

void Run(RunState& state) {
  dos::AnswerHelpRequest("dosrun", kUsagePage);
  state.invocation = ParseInvocation(dos::CommandTail());
  std::string message;
  int exitCode = 0;
  if (!PrepareCommand(state, message, exitCode)) {
    dos::WriteErrorLine(message);
    // This must not return, or DOSBox would be started with an incomplete command.
    dos::EndProgram(exitCode);
  }
  const dos::DosRunOutcome outcome = dos::RunInDosbox(state.command);
  // Handled before ExitCodeOf, which for an interrupted run would give an empty message and
  // kExitNotStarted, hiding that a signal stopped it.
  if (outcome.kind == dos::DosRunOutcome::Kind::Interrupted) dos::EndBySignal(outcome.signal);
  exitCode = ExitCodeOf(state, outcome, message);
  if (!message.empty()) dos::WriteErrorLine(message);
  dos::EndProgram(exitCode);
}

}  // namespace dosrun
