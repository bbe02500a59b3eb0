// Offers: PrepareCommandLine, RunLineAsDosrun.
#include "dosbox/command_line.h"

#include "common/console.h"
#include "common/host.h"
#include "dosbox/program_search.h"

namespace dos {

bool PrepareCommandLine(const std::string& text, DosCommand& command, std::string& shownName, std::string& message,
                        int& exitCode) {
  shownName = text;
  const std::string word = FirstCommandWord(text);
  const size_t at = text.find(word);
  std::string rest = text.substr(at + word.size());
  if (!rest.empty() && (rest[0] == ' ' || rest[0] == '\t')) rest.erase(0, 1);
  const bool internal = IsInternalCommand(word);
  const std::string file = internal ? std::string() : FindProgramFile(word, false);
  if (!file.empty() && ExtensionOf(file) == ".BAT") {
    command = {DosCommandKind::Batch, file, rest};
  } else if (!file.empty() && IsDosExecutable(file)) {
    command = {DosCommandKind::CommandLine, file, rest};
  } else if (!file.empty()) {
    message = "dosrun: " + NameOnDisk(file) + " is not a DOS program";
    exitCode = kExitNotStarted;
    return false;
  } else if (internal) {
    command = {DosCommandKind::CommandLine, "", text};
  } else {
    message = "dosrun: " + word + ": no such command, DOS program or batch file" +
              (IsOnHostPath(word) ? " (one of that name is on this host's PATH, which DOSBox does not search)" : "");
    exitCode = kExitNotFound;
    return false;
  }
  return true;
}

DosRunResult RunLineAsDosrun(std::string_view text) {
  DosRunResult run;
  DosCommand command;
  std::string shownName, message;
  int exitCode = 0;
  if (!PrepareCommandLine(std::string(text), command, shownName, message, exitCode)) {
    WriteErrorLine(message);
    run.result = static_cast<uint16_t>(exitCode);
    return run;
  }
  const DosRunOutcome outcome = RunInSharedDosbox(command);
  if (outcome.kind == DosRunOutcome::Kind::Interrupted) {
    // DOSRUN would have died of the signal: Ctrl-C ends the line, as it
    // ends a started program; anything else ends this program too.
    if (!host::IsInterruptKey(outcome.signal)) host::EndBySignal(outcome.signal);
    run.result = static_cast<uint16_t>(0x100 | (outcome.signal & 0xFF));
    return run;
  }
  if (message = OutcomeMessage(outcome, shownName); !message.empty()) WriteErrorLine("dosrun: " + message);
  run.result = static_cast<uint16_t>(OutcomeExitCode(outcome) & 0xFF);
  return run;
}

}  // namespace dos
