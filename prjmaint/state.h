// The program-wide state of one PRJMAINT run, with its arguments (the
// switches and the description file), its file number and the way it stops.
// The driver owns the one instance and hands it to every reader and handler
// by reference.
#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace prjmaint {

// The tables have fixed room, as the description files of this tool were
// written for; a definition beyond it ends the run with a message.
constexpr size_t kMaxMacros = 100;
constexpr size_t kMaxRules = 100;

// The description file is read through this one file number from the start
// of the main loop to the end of the run.
constexpr int kDescFile = 1;

struct MacroEntry {
  std::string name;   // upper case, trimmed
  std::string value;  // a leading blank marks a command-line definition
};

struct Rule {
  std::string fromExtension;  // ".BAS"
  std::string toExtension;    // ".OBJ"
  std::string commandText;    // unexpanded lines, each followed by CR
};

struct MakeState {
  std::string switchText;    // "/A/D": the switch arguments, upper case
  std::string descFileName;  // upper case, as given

  std::vector<MacroEntry> macroTable;
  std::vector<Rule> ruleTable;

  // The most recent target line.
  std::string targetName;
  std::string dependentsText;
  // Set once the description file has ended (see DescriptionEnded).
  bool descEnded = false;
  // Position of the first "#" in the last physical line read, 0 for none.
  int32_t commentSeen = 0;

  // Where the rule in use continues in its command text (0: at its start).
  int32_t rulePosition = 0;

  // The inline file created and not yet closed whole; "" for none.
  std::string inlineFileBeingWritten;

  // Targets left unbuilt because a dependent is missing, each once, in the
  // order met: the run then ends with exit code 1.
  std::vector<std::string> targetsNotBuilt;
  // An inline file could not be deleted after use: exit code 1 too.
  bool inlineFileLeft = false;
  // The names of references left as written, each warned about once.
  std::set<std::string> macrosWarned;

  // The folders searched for programs: the current one, then PATH's as it
  // was at the first program search of the run, each ending in a separator.
  bool programSearchReady = false;
  std::vector<std::string> programDirectories;
  bool hostProgramsFound = false;  // under their bare names, after the DOS ones
};

// True when the two characters of the switch ("/A") occur in the switches.
bool SwitchOn(const MakeState& state, std::string_view switchName);

// Closes the files, removes an inline file not yet written whole, and ends
// the run with the exit code.
[[noreturn]] void StopMake(MakeState& state, int exitCode);

}  // namespace prjmaint
