// The description file as PRJMAINT reads it: physical lines joined into
// logical lines, the kinds of line, target lines split into the target and
// its dependents, and the inference rules.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "state.h"

namespace prjmaint {

// True once the description file has ended, and from then on: asking the
// file again after a Ctrl-Z would go on past it, into bytes that are not
// part of the description. A read that fails there stops the run.
bool DescriptionEnded(MakeState& state);

// "NAME cannot be read: " and the error's message; exit code 1.
[[noreturn]] void StopOnDescriptionError(MakeState& state);

// The next physical line as stored. A line that cannot be read (one too
// long to hold, a failed read) stops the run: going on without it could
// build the wrong targets.
std::string ReadDescriptionLine(MakeState& state);

// The next logical line: trailing blanks and the comment removed, a final
// "\" continuing it (unless the line holds "="). "" at the end of the file.
std::string ReadLogicalLine(MakeState& state);

// A line that begins with "." defines a rule; its command lines are read
// and the line becomes the last logical line read.
void DefineRule(MakeState& state, std::string& line);

// Empty or indented: passed over at the top level.
bool IsPassedOver(const std::string& line);

// Reads physical lines as stored up to and including the next one that
// holds "<<". False when the file ended first; lastLine is the last read.
bool SkipInlineBlock(MakeState& state, std::string& lastLine);

// Sets TargetName and DependentsText from a target line (its macros expanded
// after the name is taken) and gives the dependents in their order.
std::vector<std::string> SplitTargetLine(MakeState& state, const std::string& line);

}  // namespace prjmaint
