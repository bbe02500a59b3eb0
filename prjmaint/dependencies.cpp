/*
 * Decides whether the target of a target line must be built. EvaluateTarget skips inline blocks
 * and lines that name no target, then has the line split into state.targetName and its dependents;
 * an absent target or "/A" settles the matter before any date is read. Otherwise each dependent is
 * looked up by FindDependent and its DOS stamp turned into a FileStamp for comparison. One later
 * dependent makes the target due, unless a dependent is missing.
 */
#include "dependencies.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "common/console.h"
#include "common/files.h"
#include "common/system.h"
#include "common/text.h"
#include "description.h"
#include "tokens.h"

namespace prjmaint {

namespace {

// The column before the one where " modified " starts.
constexpr int32_t kDateColumn = 39;

// Packed DOS dates count years from 1980, so 80 is added to count from 1900, and times hold
// seconds halved. Date 0x5A21 gives 45 + 80 = 125, month 1, day 1. With the year first, comparing
// two arrays compares their times.
FileStamp StampOf(const dos::DosStamp& entry) {
  return {static_cast<int16_t>((entry.date >> 9) + 80), static_cast<int16_t>((entry.date >> 5) & 0x0F),
          static_cast<int16_t>(entry.date & 0x1F),      static_cast<int16_t>(entry.time >> 11),
          static_cast<int16_t>((entry.time >> 5) & 0x3F), static_cast<int16_t>((entry.time & 0x1F) * 2)};
}

std::string SearchPathFor(std::string_view name) {
  const std::string extension = FileExtension(name);
  if (extension == ".BI" || extension == ".BAS" || extension == ".H" || extension == ".INC")
    return dos::EnvironmentValue("INCLUDE");
  if (extension == ".LIB" || extension == ".OBJ" || extension == ".QLB") return dos::EnvironmentValue("LIB");
  return {};
}

}  // namespace

// Only the last two digits are kept, so year 125 of a stamp is shown as "25".
std::string TwoDigits(int number) {
  const std::string digits = std::to_string(std::abs(number));
  return digits.size() == 1 ? "0" + digits : digits.substr(digits.size() - 2);
}

namespace {
// The date of a file from what the search for it gave; with "/D" also the
// date line for it.
FileStamp ShowStamp(const MakeState& state, std::string_view name, const dos::DosStamp& entry) {
  const FileStamp stamp = StampOf(entry);
  if (SwitchOn(state, "/D")) {
    dos::WriteText(name);
    dos::WriteText(dos::Blanks(kDateColumn - dos::ConsoleColumn()));
    dos::WriteLine(" modified " + TwoDigits(stamp[1]) + "-" + TwoDigits(stamp[2]) + "-" + TwoDigits(stamp[0]) +
                   " @ " + TwoDigits(stamp[3]) + ":" + TwoDigits(stamp[4]) + ":" + TwoDigits(stamp[5]));
  }
  return stamp;
}

// Whether the name is a file; its date search made on the way, as a file
// with a date is the common case and one search answers both.
bool FoundWithStamp(std::string_view name, dos::DosStamp& entry) {
  // Cleared first, so that no stamp from an earlier candidate is carried over to this one.
  entry = dos::DosStamp{};
  return dos::FindFileStamp(name, entry) || dos::FileExists(name);
}
}  // namespace

FileStamp ReadFileStamp(const MakeState& state, std::string_view name) {
  dos::DosStamp entry;
  dos::FindFileStamp(name, entry);
  return ShowStamp(state, name, entry);
}

bool FindDependent(std::string_view name, std::string& fullName, dos::DosStamp& entry) {
  fullName = std::string(name);
  if (FoundWithStamp(name, entry)) return true;
  const std::string searchPath = SearchPathFor(name);
  int32_t position = 1;
  for (;;) {
    // The first empty token ends the search, so a name without a search path fails at once.
    std::string directory = NextToken(searchPath, position, ";");
    if (directory.empty()) return false;
    std::string candidate = AddDirSeparator(directory) + std::string(name);
    if (FoundWithStamp(candidate, entry)) {
      fullName = std::move(candidate);
      return true;
    }
  }
}

bool EvaluateTarget(MakeState& state, std::string& line) {
  if (line.find("<<") != std::string::npos) {
    std::string last = line;
    if (SkipInlineBlock(state, last)) return false;
    line = last;
  }
  if (IsPassedOver(line)) return false;

  // Split before any verdict: FindRule later reads the targetName and dependentsText set here.
  const std::vector<std::string> dependents = SplitTargetLine(state, line);
  if (dos::UpperCase(state.targetName) == "ALL") return false;
  if (!dos::FileExists(state.targetName) || SwitchOn(state, "/A")) return true;

  const bool showDates = SwitchOn(state, "/D");
  const FileStamp target = ReadFileStamp(state, state.targetName);
  bool later = false;
  bool missing = false;
  for (const std::string& dependent : dependents) {
    if (showDates) dos::WriteText("   ");
    std::string fullName;
    dos::DosStamp entry;
    if (!FindDependent(dependent, fullName, entry)) {
      // Its date cannot change the outcome, so none is shown for it.
      dos::WriteLine("Dependant file `" + dependent + "' not found!  Target not built");
      missing = true;
      continue;
    }
    // Equal stamps are not later, so a dependent changed in the same two-second step does not by
    // itself make the target due.
    if (ShowStamp(state, fullName, entry) > target) later = true;
  }
  if (showDates) dos::WriteLine();
  // A target evaluated more than once is listed only once.
  if (missing && std::find(state.targetsNotBuilt.begin(), state.targetsNotBuilt.end(), state.targetName) ==
                     state.targetsNotBuilt.end())
    state.targetsNotBuilt.push_back(state.targetName);
  return later && !missing;
}

}  // namespace prjmaint
