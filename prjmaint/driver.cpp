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
bool IsDashSwitch(const std::string& argument) {
  return argument.size() == 2 && argument[0] == '-' &&
         std::string_view("ADINS").find(argument[1]) != std::string_view::npos;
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

  ProcessCommandLine(state, dos::UpperCase(dos::CommandTail()));
  if (state.descFileName.empty() || state.switchText.find('?') != std::string::npos)
    ShowUsage(state);
  if (!dos::FileExists(state.descFileName)) {
    dos::WriteLine(state.descFileName + " not found!");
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
  StopMake(state, 0);
}

}  // namespace prjmaint
