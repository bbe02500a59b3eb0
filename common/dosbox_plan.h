// A run of a DOS program in DOSBox, worked out without touching the system:
// which host folders become which drives, the DOS name of the program, the
// batch files that run it with its standard input and output redirected and
// catch its exit code, and DOSBox's settings. Internal to common/; the run
// itself is in dosbox_posix.cpp.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "common/dosbox.h"

namespace dos::dosbox {

struct Mount {
  char letter = 'C';
  std::string directory;  // absolute host path
};

using Mode = DosCommandKind;

struct Request {
  Mode mode = Mode::Program;
  // The program or batch file (absolute host path); for a command line, the
  // file that its first word names, if any, else "".
  std::string program;
  std::string tail;              // the command tail, or the command line
  std::string currentDirectory;  // absolute host path
  std::vector<Mount> drives;     // the DOS_DRIVE_X folders that exist
  // Variables set for the program (LIB, INCLUDE), as NAME=value.
  std::vector<std::string> environment;
};

struct Plan {
  std::string failure;          // why it cannot run; "" when it can
  std::vector<Mount> mounts;    // the temporary drive is not among them
  char currentDrive = 'C';
  std::string currentDirectory = "\\";  // from the drive's root
  char tempDrive = 'Y';
  std::string command;          // the DOS command line that is run
  std::vector<std::string> environment;  // NAME=value, set before it runs
  std::string batchName;        // Batch: the copy's name in the folder B
  // Output is redirected line by line in the batch file's copy, not once
  // around the command (DOSBox's command processor puts standard output
  // back on its console after any line with a redirection of its own).
  bool outputPerLine = false;
};

Plan MakePlan(const Request& request);

// DOSBox's settings, its startup commands at the end. tempDirectory is the
// host folder of the temporary drive.
std::string Configuration(const Plan& plan, const std::string& tempDirectory);
// RUN.BAT: runs CMD.BAT with the redirections, then marks the end in DONE.
// input tells whether the file IN holds the standard input (else the
// program reads NUL).
std::string OuterBatch(const Plan& plan, bool input);
// CMD.BAT: the command, then the lines that write its exit code into RC.
std::string CommandBatch(const Plan& plan);
// The copy of a user's batch file that runs: every command line without an
// output redirection of its own appends to OUT, and the exit-code lines
// follow its end (a Ctrl-Z ends it, as it ends a batch file for DOS).
std::string BatchCopy(std::string_view userBatch, char tempDrive);

// The exit code written into RC; false when the text holds none.
bool ParseExitCode(std::string_view text, int& code);

// A name DOS can use as it stands: 1 to 8 characters, optionally a dot and 1
// to 3 more, none of them a blank or one of "*+,./:;<=>?[\]|.
bool IsShortName(std::string_view name);

}  // namespace dos::dosbox
