// Macros: the table of named texts from the command line and the
// description file, the environment as fallback, and the expansion of
// references and special macros in target lines, commands and inline files.
#pragma once
#include <string>
#include <string_view>

#include "state.h"

namespace prjmaint {

// A line holding "=" defines the macro named before it and comes back
// empty; any other line is left alone. A command-line definition is never
// replaced; its value carries a leading blank.
void DefineMacro(MakeState& state, std::string& line, bool fromCommandLine);

// The value of the macro, else of the environment variable of exactly that
// name, else "".
std::string MacroValue(const MakeState& state, std::string_view name);

// Expands the references in text in place. A macro that comes back inside
// its own expansion would expand without end: the run stops with a message
// naming it and exit code 1.
void ExpandMacros(MakeState& state, std::string& text);

}  // namespace prjmaint
