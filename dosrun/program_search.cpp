#include "program_search.h"

#include <algorithm>

#include "common/files.h"
#include "common/system.h"
#include "common/text.h"

namespace dosrun {

namespace {

constexpr std::string_view kProgramExtensions[] = {".COM", ".EXE", ".BAT"};

constexpr std::string_view kInternalCommands[] = {
    "BREAK", "CALL", "CD",   "CHDIR", "CHOICE", "CLS",   "COPY", "CTTY",  "DATE",  "DEL",
    "DIR",   "ECHO", "ERASE", "EXIT", "FOR",    "GOTO",  "IF",   "LH",    "LOADHIGH", "MD",
    "MKDIR", "PATH", "PAUSE", "PROMPT", "RD",   "REM",   "REN",  "RENAME", "RMDIR", "SET",
    "SHIFT", "TIME", "TYPE",  "VER",  "VERIFY", "VOL"};

bool HasFolder(std::string_view name) { return name.find_first_of("/\\:") != std::string_view::npos; }

// The name itself when it has an extension, else the name with each program
// extension in turn; the first that exists.
std::string FindIn(const std::string& folder, std::string_view name) {
  if (!ExtensionOf(name).empty()) {
    std::string candidate = folder + std::string(name);
    return dos::FileExists(candidate) ? candidate : std::string();
  }
  for (std::string_view extension : kProgramExtensions) {
    std::string candidate = folder + std::string(name) + std::string(extension);
    if (dos::FileExists(candidate)) return candidate;
  }
  return {};
}

}  // namespace

std::string ExtensionOf(std::string_view name) {
  const size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || name.find_first_of("/\\:", dot) != std::string_view::npos) return {};
  return dos::UpperCase(name.substr(dot));
}

bool IsInternalCommand(std::string_view word) {
  const std::string upper = dos::UpperCase(word);
  return std::find(std::begin(kInternalCommands), std::end(kInternalCommands), upper) !=
         std::end(kInternalCommands);
}

std::string FindProgramFile(std::string_view name, bool alongPath) {
  if (name.empty() || name.find_first_of("*?") != std::string_view::npos) return {};
  std::string found = FindIn("", name);
  if (!found.empty() || HasFolder(name) || !alongPath) return found;
  const std::string path = dos::EnvironmentValue("PATH");
  const std::string_view separator = dos::PathListSeparator();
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

}  // namespace dosrun
