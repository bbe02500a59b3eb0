// The words and exit codes of a run in DOSBox, the same for DOSRUN and for
// the library's RunProgram, and the runner given to the library.
//
// Offers: OutcomeExitCode, OutcomeMessage, OutcomeEnding, Runner.
#include "common/console.h"
#include "common/dos_names.h"
#include "common/host.h"
#include "dosbox/command_line.h"
#include "dosbox/dosbox.h"

namespace dos {

std::string NameOnDisk(std::string_view dosName) {
  const names::Resolved resolved = names::Resolve(dosName);
  std::string onDisk;
  if (resolved.kind != names::Resolved::Kind::Path || !host::NameOnDisk(resolved.path, onDisk)) return std::string(dosName);
  const size_t last = dosName.find_last_of("/\\:");
  return std::string(dosName.substr(0, last == std::string_view::npos ? 0 : last + 1)) + onDisk;
}

int OutcomeExitCode(const DosRunOutcome& outcome) {
  switch (outcome.kind) {
    case DosRunOutcome::Kind::Ended: return outcome.exitCode;
    case DosRunOutcome::Kind::NotStarted: return kExitNotStarted;
    case DosRunOutcome::Kind::NotFound: return kExitNotFound;
    case DosRunOutcome::Kind::DosboxFailed: return kExitDosboxFailed;
    case DosRunOutcome::Kind::TimedOut: return kExitTimeLimit;
    case DosRunOutcome::Kind::Interrupted: break;
  }
  return kExitNotStarted;
}

std::string OutcomeMessage(const DosRunOutcome& outcome, std::string_view shownName) {
  const std::string name(shownName);
  switch (outcome.kind) {
    case DosRunOutcome::Kind::Ended:
    case DosRunOutcome::Kind::Interrupted: return {};
    case DosRunOutcome::Kind::NotStarted: return name + " cannot be started: " + outcome.reason;
    case DosRunOutcome::Kind::NotFound:
      return outcome.noDosbox ? outcome.reason : name + " cannot be started: " + outcome.reason;
    case DosRunOutcome::Kind::DosboxFailed: return name + ": " + outcome.reason;
    case DosRunOutcome::Kind::TimedOut:
      return name + " did not end within " + std::to_string(outcome.timeLimit) +
             " seconds (DOSRUN_TIMEOUT); DOSBox was stopped";
  }
  return {};
}

std::string OutcomeEnding(const DosRunOutcome& outcome) {
  const std::string code = " (exit code " + std::to_string(OutcomeExitCode(outcome)) + ")";
  switch (outcome.kind) {
    case DosRunOutcome::Kind::Ended:
    case DosRunOutcome::Kind::Interrupted: return {};
    case DosRunOutcome::Kind::NotStarted: return "could not be started" + code;
    case DosRunOutcome::Kind::NotFound: return (outcome.noDosbox ? "found no DOSBox" : "was not found") + code;
    case DosRunOutcome::Kind::DosboxFailed: return "ended when DOSBox failed" + code;
    case DosRunOutcome::Kind::TimedOut:
      return "did not end within " + std::to_string(outcome.timeLimit) + " seconds (DOSRUN_TIMEOUT)" + code;
  }
  return {};
}

namespace {

// A run stopped by a signal: Ctrl-C ends the DOS program (or DOSRUN's
// line), as it ends a started one, with the result word of a child ended
// so; anything else ends this program too. False for a run not stopped.
bool Interrupted(const DosRunOutcome& outcome, DosRunResult& run) {
  if (outcome.kind != DosRunOutcome::Kind::Interrupted) return false;
  if (!host::IsInterruptKey(outcome.signal)) host::EndBySignal(outcome.signal);
  run.result = static_cast<uint16_t>(0x100 | (outcome.signal & 0xFF));
  return true;
}

DosRunResult RunForLibrary(const DosCommand& command) {
  const DosRunOutcome outcome = RunInSharedDosbox(command);
  DosRunResult run;
  if (Interrupted(outcome, run)) return run;
  run.result = static_cast<uint16_t>(OutcomeExitCode(outcome) & 0xFF);
  const std::string shown = command.file.empty() ? command.tail : NameOnDisk(command.file);
  run.problem = outcome.noDosbox ? shown + " cannot be started: " + outcome.reason : OutcomeMessage(outcome, shown);
  run.ending = OutcomeEnding(outcome);
  return run;
}

// The line as "dosrun /C TEXT" would run it, in the shared DOSBox, with
// DOSRUN's messages on standard error as DOSRUN writes them.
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
  if (Interrupted(outcome, run)) return run;
  if (message = OutcomeMessage(outcome, shownName); !message.empty()) WriteErrorLine("dosrun: " + message);
  run.result = static_cast<uint16_t>(OutcomeExitCode(outcome) & 0xFF);
  return run;
}

}  // namespace

bool IsInterruptKey(int signal) { return host::IsInterruptKey(signal); }

void EndBySignal(int signal) { host::EndBySignal(signal); }

DosRunner Runner() { return {IsDosExecutable, RunForLibrary, RunLineAsDosrun}; }

}  // namespace dos
