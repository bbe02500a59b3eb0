// Running a due target's commands: taken from the description file or from
// the first inference rule that fits, expanded, written out with their
// inline files, displayed and run, directly or through the command
// processor.
#pragma once
#include <string>
#include <string_view>

#include "state.h"

namespace prjmaint {

// Reads and runs the commands of the target line just evaluated. False when
// a command failed and its failure was not ignored.
bool RunCommandBlock(MakeState& state);

// Whether a failure of the command is ignored: it begins with "-", or /I is on.
bool FailureIgnored(const MakeState& state, std::string_view command);

// Runs one command. True when it failed and the failure is not ignored.
// The inline file's name, which ends the command, goes to the program or
// the command processor as one word, as it is.
bool RunCommand(MakeState& state, const std::string& command, std::string_view inlineName = {});

// The number (from 1) of the first rule for the target's extension with a
// dependent of its from-extension, or 0.
int FindRule(const MakeState& state);

// The next command of the rule (from 1), or "" once they are used up.
std::string NextRuleLine(MakeState& state, int rule);

// The program file that the name stands for, in the current directory or
// along PATH, with .COM, .EXE and .BAT tried for a name without extension,
// and after those, everywhere, a host program under the bare name; "" when
// there is none.
std::string FindProgram(MakeState& state, std::string_view name);

// Whether a shell would take part of a command's arguments for its own
// syntax (redirection, pipes, a ";" between commands, variables, patterns,
// quotes); a ";" that ends them does not count.
bool HoldsShellSyntax(std::string_view arguments);

struct InlineFile {
  std::string name;
  bool createOnly = false;      // the command is the file alone: not run
  bool deleteAfterUse = false;  // not kept
  bool refused = false;         // its place holds a link, a FIFO or a device: the command fails
};

// When the command holds "<<", writes the following description-file lines
// into the inline file and puts its name in place of "<<" and what follows.
// A file that cannot be created, written or closed whole ends the run with
// a message and exit code 1. A named file is written under a new name and
// renamed into place, so that a failure keeps the old one; a link, a FIFO or
// a device in its place is refused with a message, and its lines passed
// over: the command fails without running.
void WriteInlineFile(MakeState& state, std::string& command, InlineFile& file);

// A numbered file name in the directory, created new and empty (never an
// existing file or a link) and open for output under the file number; the
// next number is tried while the name is taken. "" when no name could be
// had: allTaken tells that every number tried was taken, else LastError
// tells why.
std::string TempFileName(std::string_view directory, int number, bool& allTaken);

}  // namespace prjmaint
