// What the command line asks for: a DOS program with its command tail, or a
// line for DOSBox's command processor (/C TEXT, or -c TEXT as the library
// hands a command to COMSPEC on this host).
#pragma once
#include <string>
#include <string_view>

namespace dosrun {

struct Invocation {
  enum class Kind { Usage, Program, CommandLine } kind = Kind::Usage;
  std::string program;  // Program: the name as given
  std::string tail;     // the program's command tail, or the command line
};

// From the command tail (leading blanks already skipped): the first word is
// the program, or /C, /c, -c or -C; what follows the blank after it is the
// tail or the command line, kept as it is.
Invocation ParseInvocation(std::string_view commandTail);

}  // namespace dosrun
