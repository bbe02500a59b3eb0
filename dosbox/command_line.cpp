// Offers: PrepareCommandLine.
#include "dosbox/command_line.h"

#include "dosbox/program_search.h"

namespace dos {

// Sorts the line by its first word. On failure command is left as it was, while shownName is
// already set.
bool PrepareCommandLine(const std::string& text, DosCommand& command, std::string& shownName, std::string& message,
                        int& exitCode) {
  shownName = text;
  const std::string word = FirstCommandWord(text);
  const size_t at = text.find(word);
  std::string rest = text.substr(at + word.size());
  // Just one separator goes; further blanks stay in the tail.
  if (!rest.empty() && (rest[0] == ' ' || rest[0] == '\t')) rest.erase(0, 1);
  const bool internal = IsInternalCommand(word);
  // A command of DOSBox's own skips the search, so a file of the same name cannot take its place.
  const std::string file = internal ? std::string() : FindProgramFile(word, false);
  if (!file.empty() && ExtensionOf(file) == ".BAT") {
    command = {DosCommandKind::Batch, file, rest};
  } else if (!file.empty() && IsDosExecutable(file)) {
    command = {DosCommandKind::CommandLine, file, rest};
  } else if (!file.empty()) {
    message = "dosrun: " + NameOnDisk(file) + " is not a DOS program";
    exitCode = kExitNotStarted;
    return false;
  } else if (internal) {
    // The whole line is passed, not rest: with no file named, the command word must stay in the
    // text.
    command = {DosCommandKind::CommandLine, "", text};
  } else {
    message = "dosrun: " + word + ": no such command, DOS program or batch file" +
              (IsOnHostPath(word) ? " (one of that name is on this host's PATH, which DOSBox does not search)" : "");
    exitCode = kExitNotFound;
    return false;
  }
  return true;
}

}  // namespace dos
