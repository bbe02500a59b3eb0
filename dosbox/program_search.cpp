#include "dosbox/program_search.h"

#include <algorithm>
#include <cctype>

#include "common/files.h"
#include "common/system.h"
#include "common/text.h"

namespace dos {

namespace {

constexpr std::string_view kProgramExtensions[] = {".COM", ".EXE", ".BAT"};

// The commands of DOSBox's command processor, and the programs on its drive
// Z:, which is its PATH.
constexpr std::string_view kInternalCommands[] = {
    "ATTRIB", "BREAK", "CALL",   "CD",   "CHDIR", "CHOICE",   "CLS",     "COPY",   "CTTY", "DATE",
    "DEL",    "DELETE", "DIR",   "ECHO", "ERASE", "EXIT",     "FOR",     "GOTO",   "HELP", "IF",
    "LH",     "LOADHIGH", "MD",  "MKDIR", "PATH", "PAUSE",    "PROMPT",  "RD",     "REM",  "REN",
    "RENAME", "RMDIR",  "SET",   "SHIFT", "SUBST", "TIME",    "TYPE",    "VER",    "VERIFY", "VOL",
    "BOOT",   "COMMAND", "CONFIG", "IMGMOUNT", "INTRO", "KEYB", "LOADFIX", "MEM",  "MIXER", "MOUNT",
    "RESCAN"};
// After a command's name, these end it as a blank does, as DOSBox reads a
// line ("CD..", "ECHO.", "CD\\SRC", "COPY/B").
constexpr std::string_view kNameEnds = "./\\=";

bool HasFolder(std::string_view name) { return name.find_first_of("/\\:") != std::string_view::npos; }

// The name itself when it has an extension, else the name with each program
// extension in turn; the first that exists.
std::string FindIn(const std::string& folder, std::string_view name) {
  if (!ExtensionOf(name).empty()) {
    std::string candidate = folder + std::string(name);
    return FileExists(candidate) ? candidate : std::string();
  }
  for (std::string_view extension : kProgramExtensions) {
    std::string candidate = folder + std::string(name) + std::string(extension);
    if (FileExists(candidate)) return candidate;
  }
  return {};
}

}  // namespace

std::string ExtensionOf(std::string_view name) {
  const size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || name.find_first_of("/\\:", dot) != std::string_view::npos) return {};
  return UpperCase(name.substr(dot));
}

bool IsInternalCommand(std::string_view word) {
  // A drive by itself ("A:") is a change of drive.
  if (word.size() == 2 && word[1] == ':' && std::isalpha(static_cast<unsigned char>(word[0]))) return true;
  // A name on DOSBox's own drive.
  if (word.size() > 2 && UpperCase(word.substr(0, 2)) == "Z:") return true;
  const std::string upper = UpperCase(word.substr(0, word.find_first_of(kNameEnds)));
  return std::find(std::begin(kInternalCommands), std::end(kInternalCommands), upper) !=
         std::end(kInternalCommands);
}

std::string FirstCommandWord(std::string_view line) {
  const size_t start = line.find_first_not_of(" \t@");
  if (start == std::string_view::npos) return {};
  const size_t end = std::min(line.find_first_of(" \t<>|", start), line.size());
  return std::string(line.substr(start, end - start));
}

bool IsOnHostPath(std::string_view word) {
  if (word.empty() || HasFolder(word)) return false;
  const std::string path = EnvironmentValue("PATH");
  const std::string_view separator = PathListSeparator();
  for (size_t from = 0; from <= path.size();) {
    const size_t end = std::min(path.find(separator, from), path.size());
    std::string folder = path.substr(from, end - from);
    from = end + separator.size();
    if (folder.empty()) continue;
    if (folder.back() != '/' && folder.back() != '\\') folder += '/';
    if (FileExists(folder + std::string(word))) return true;
  }
  return false;
}

std::string FindProgramFile(std::string_view name, bool alongPath) {
  if (name.empty() || name.find_first_of("*?") != std::string_view::npos) return {};
  std::string found = FindIn("", name);
  if (!found.empty() || HasFolder(name) || !alongPath) return found;
  const std::string path = EnvironmentValue("PATH");
  const std::string_view separator = PathListSeparator();
  size_t from = 0;
  while (from <= path.size()) {
    const size_t end = std::min(path.find(separator, from), path.size());
    std::string folder = path.substr(from, end - from);
    from = end + separator.size();
    // Skipped, not the end as for PRJMAINT: the current folder it would name
    // was searched first, and the folders behind it must still be found.
    if (folder.empty()) continue;
    if (folder.back() != '/' && folder.back() != '\\') folder += '/';
    found = FindIn(folder, name);
    if (!found.empty()) return found;
  }
  return {};
}

}  // namespace dos
