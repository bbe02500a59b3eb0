// A run of a DOS program in DOSBox, worked out without touching the system:
// which host folders become which drives, the DOS name of the program, the
// batch files that run it with its standard input and output redirected and
// catch its exit code, and DOSBox's settings. Internal to the DOSBox runner;
// the run itself is in dosbox_commands.cpp.
#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dosbox/dosbox.h"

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
};

// The largest command tail DOS passes to a program (the blank before it
// included), and the one a command line may hold.
inline constexpr size_t kLongestTail = 126;

// A batch file runs from a copy in the folder B of the temporary drive, run
// by DOSBox's first command processor through CALL (a second one, started
// with /C, stops at the end of the first batch file that a batch file
// CALLs). There standard input and output are redirected line by line,
// since that command processor's own are its console; and a batch file it
// CALLs, or passes control to, found when the run is planned, runs from a
// copy too.
struct BatchCopies {
  // The word a line names the batch file by, in upper case, and the name of
  // its copy in the folder B.
  std::vector<std::pair<std::string, std::string>> names;
  char tempDrive = 'Y';
  bool input = false;  // standard input is the file IN (else NUL)
};
// The batch file that the line CALLs, or that its first word may name (a
// batch file run without CALL passes control to it): the word as written,
// "" when there is none.
std::string BatchNamedBy(std::string_view line);

Plan MakePlan(const Request& request);

// DOSBox's settings, its startup commands at the end: they run the batch
// file startBatch of the temporary drive. tempDirectory is the host folder
// of the temporary drive.
std::string Configuration(const Plan& plan, const std::string& tempDirectory,
                          std::string_view startBatch = "RUN.BAT");
// RUN.BAT: runs CMD.BAT with the redirections (a batch file: CALLs its
// copy and writes its exit code into RC), then marks the end in DONE. input
// tells whether the file IN holds the standard input (else the program
// reads NUL).
std::string OuterBatch(const Plan& plan, bool input);
// A DOSBox that runs one command after another, each as a fresh DOSBox
// would: DRIVER.BAT (its startup batch file) notes DOSBox's environment in
// BASE, then waits for GO on the temporary drive, which the host writes
// once JOB.BAT and the command's other files are in place; it deletes GO,
// CALLs JOB.BAT, notes the environment the command left in ENV, and marks
// the end in DONE. DOSBox sees files the host made only after RESCAN, which
// clears the cache of the current drive alone.
std::string DriverBatch(char tempDrive);
// JOB.BAT: puts back what an earlier command may have changed (the
// variables by environmentFixes, NAME=value or NAME= to remove one; every
// drive of mounts at its root, and its cache cleared, so that files the
// host made meanwhile are seen), goes to the plan's current drive and
// folder, then runs the command as RUN.BAT does.
std::string JobBatch(const Plan& plan, const std::vector<Mount>& mounts, bool input,
                     const std::vector<std::string>& environmentFixes);
// The settings, as NAME=value or NAME=, that make the environment listed in
// now (SET's output: NAME=value lines) the one listed in base again.
std::vector<std::string> EnvironmentFixes(std::string_view base, std::string_view now);

// CMD.BAT (for all but a batch file): the command, then the lines that
// write its exit code into RC.
std::string CommandBatch(const Plan& plan);
// The copy of a user's batch file that runs: every command line without an
// output redirection of its own appends to OUT, and without an input
// redirection reads IN; the batch files it names run from their copies;
// EXIT leaves the batch file (the first command processor would end
// DOSBox). A Ctrl-Z ends it, as it ends a batch file for DOS.
std::string BatchCopy(std::string_view userBatch, const BatchCopies& copies);

// The length of the command tail a DOS program would get from the line:
// redirections left out, the blank before it counted.
size_t TailLength(std::string_view tail);

// The exit code written into RC; false when the text holds none.
bool ParseExitCode(std::string_view text, int& code);

// A name DOS can use as it stands: 1 to 8 characters, optionally a dot and 1
// to 3 more, none of them a blank or one of "*+,./:;<=>?[\]|.
bool IsShortName(std::string_view name);

}  // namespace dos::dosbox
