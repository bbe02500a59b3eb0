#include "driver.h"

#include "commands.h"
#include "common/console.h"
#include "common/errors.h"
#include "common/files.h"
#include "common/system.h"
#include "common/text.h"
#include "dependencies.h"
#include "description.h"
#include "macros.h"
#include "tokens.h"

namespace prjmaint {

namespace {

void ShowUsage(MakeState& state) {
  dos::WriteLine("Syntax: MAKE [Switches] [MacroName=Text ...] DescFile");
  dos::WriteLine("[Switches] = /A /D /I /N /S");
  StopMake(state, 1);
}

// On this host "/" also begins an absolute path: such an argument that names
// an existing file is the description file, not a switch.
bool IsHostPathToFile(const std::string& argument) {
  return argument.size() > 1 && argument[0] == '/' && argument.find_first_of("?*") == std::string::npos &&
         dos::FileExists(argument);
}

// -A -D -I -N -S, as users of make type them, stand for /A /D /I /N /S.
bool IsDashSwitch(std::string_view argument) {
  return argument.size() == 2 && argument[0] == '-' &&
         std::string_view("ADINS").find(dos::UpperCase(argument.substr(1))) != std::string_view::npos;
}

// An option as this host writes one ("--dry-run", "-x"). A macro definition
// ("-X=1") and a name such as "-" or "-1.MAK" are not.
bool IsHostOption(std::string_view argument) {
  if (argument.size() < 2 || argument[0] != '-') return false;
  if (argument[1] == '-') return true;
  const char letter = argument[1];
  return dos::IsLetter(letter) && argument.find('=') == std::string_view::npos;
}

// An option that this program does not know would be taken for the name of
// the description file, and a make asked for something it never does (a
// dry run, say) must not run the build instead: the run ends before
// anything is read.
void RefuseUnknownOptions(MakeState& state, std::string_view tail) {
  int32_t position = 1;
  for (;;) {
    const std::string argument = NextToken(tail, position, kBlanks);
    if (argument.empty()) return;
    if (!IsHostOption(argument) || IsDashSwitch(argument)) continue;
    dos::WriteErrorLine("prjmaint: unknown option " + argument + " (the switches are /A /D /I /N /S or -a -d -i -n "
                        "-s; --help tells more)");
    dos::WriteErrorLine("Syntax: MAKE [Switches] [MacroName=Text ...] DescFile");
    dos::WriteErrorLine("[Switches] = /A /D /I /N /S");
    StopMake(state, 2);
  }
}

// What the run left undone, told once it is over; the exit code says so too.
int FinalExitCode(const MakeState& state) {
  if (state.targetsNotBuilt.empty()) return state.inlineFileLeft ? 1 : 0;
  std::string targets;
  for (const std::string& target : state.targetsNotBuilt) targets += (targets.empty() ? "" : ", ") + target;
  dos::WriteErrorLine("prjmaint: not built, a dependent is missing: " + targets);
  return 1;
}

}  // namespace

bool SwitchOn(const MakeState& state, std::string_view switchName) {
  return state.switchText.find(switchName) != std::string::npos;
}

void ProcessCommandLine(MakeState& state, std::string_view tail) {
  int32_t position = 1;
  for (;;) {
    std::string argument = NextToken(tail, position, kBlanks);
    if (argument.empty()) break;
    if (IsDashSwitch(argument)) {
      state.switchText += "/" + argument.substr(1);
    } else if (IsHostPathToFile(argument)) {
      state.descFileName = argument;
    } else if (argument[0] == '/') {
      state.switchText += argument;
    } else if (argument.find('=') != std::string::npos) {
      DefineMacro(state, argument, true);
    } else {
      state.descFileName = argument;
    }
  }
}

void StopMake(MakeState& state, int exitCode) {
  dos::CloseFile();
  // An inline file cut short by the stop must not pass for a whole one.
  if (!state.inlineFileBeingWritten.empty()) dos::DeleteFile(state.inlineFileBeingWritten);
  dos::EndProgram(exitCode);
}

void RunMake(MakeState& state) {
  // Every dependent costs a case-insensitive name lookup; the library drops
  // the cached listings whenever a command runs or a file is written.
  dos::UseDirectoryCache(true);

  dos::WriteLine("Veltrane Software's Program Maintenance Utility  Version 1.10");
  dos::WriteLine("Copyright (C) The qbtools authors.  Free software, no warranty.");
  dos::WriteLine();

  const std::string tail = dos::CommandTail();
  RefuseUnknownOptions(state, tail);
  ProcessCommandLine(state, dos::UpperCase(tail));
  if (state.descFileName.empty() || state.switchText.find('?') != std::string::npos)
    ShowUsage(state);
  if (!dos::FileExists(state.descFileName)) {
    dos::WriteFatalLine(state.descFileName + " not found!");
    StopMake(state, 1);
  }
  dos::OpenStreamFile(state.descFileName, kDescFile);
  if (dos::LastError() != 0) {
    // Found but unreadable: reading nothing and ending with 0 would report
    // success for a build that never happened.
    StopOnDescriptionError(state);
  }

  while (!DescriptionEnded(state)) {
    std::string line = ReadLogicalLine(state);
    DefineMacro(state, line, false);
    DefineRule(state, line);
    if (EvaluateTarget(state, line) && !RunCommandBlock(state)) StopMake(state, 1);
  }
  StopMake(state, FinalExitCode(state));
}

}  // namespace prjmaint
