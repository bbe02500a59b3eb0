/*
 * Cuts a command tail at its first blank and lets the leading word decide between usage, a program
 * and a command line.
 */
#include "invocation.h"

#include <algorithm>

namespace dosrun {

Invocation ParseInvocation(std::string_view commandTail) {
  Invocation invocation;
  const size_t end = std::min(commandTail.find_first_of(" \t"), commandTail.size());
  const std::string_view word = commandTail.substr(0, end);
  std::string_view rest = commandTail.substr(end);
  // Only one blank goes, so "PROG  A" keeps " A" as its tail.
  if (!rest.empty()) rest.remove_prefix(1);
  if (word.empty()) return invocation;
  if (word == "/C" || word == "/c" || word == "-c" || word == "-C") {
    // "/C" followed by blanks alone stays Usage.
    if (rest.find_first_not_of(" \t") == std::string_view::npos) return invocation;
    invocation.kind = Invocation::Kind::CommandLine;
    invocation.tail = std::string(rest);
    return invocation;
  }
  invocation.kind = Invocation::Kind::Program;
  invocation.program = std::string(word);
  invocation.tail = std::string(rest);
  return invocation;
}

}  // namespace dosrun
