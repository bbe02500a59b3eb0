#include "common/help.h"

#include <string>

#include "common/console.h"
#include "common/host.h"
#include "common/system.h"

#ifndef QB_VERSION
#define QB_VERSION "0"
#endif
#ifndef QB_DATA_DIR
#define QB_DATA_DIR "/usr/local/share/qbtools"
#endif

namespace dos {

std::string_view SuiteVersion() { return QB_VERSION; }

std::string SuiteDataFile(std::string_view name) {
  const std::string directory = host::ProgramDirectory();
  if (!directory.empty()) {
    const char separator = host::kDirectorySeparator;
    const std::string shared = std::string("..") + separator + "share" + separator + "qbtools" + separator;
    for (const std::string& candidate :
         {directory + separator + std::string(name), directory + separator + shared + std::string(name)}) {
      if (host::KindOf(candidate) == host::PathKind::File) {
        // "/usr/bin/../share" reads better as "/usr/share".
        const size_t up = candidate.find("/bin/../");
        if (up != std::string::npos) return candidate.substr(0, up) + "/" + candidate.substr(up + 8);
        return candidate;
      }
    }
  }
  return std::string(QB_DATA_DIR) + "/" + std::string(name);
}

namespace {
// A usage page as this host's users type commands and find manuals: the
// pages are written for a POSIX shell and man; where there is neither
// (Windows), the tail is typed as it is, unquoted, and the manual is the
// Markdown file in the doc folder beside the programs' folder.
std::string ForThisHost(std::string_view program, std::string_view page) {
  std::string text(page);
  if (!host::kPosixShell.empty()) return text;
  const auto replace = [&text](std::string_view from, std::string_view to) {
    const size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
  };
  replace("Quote the tail for the shell:", "Type the tail as it is:");
  const std::string example = "  " + std::string(program) + " '";
  for (size_t at = text.find(example); at != std::string::npos; at = text.find(example, at + 1)) {
    const size_t open = at + example.size() - 1;
    const size_t close = text.find('\'', open + 1);
    if (close == std::string::npos || text.find('\n', open) < close) continue;
    // Folders as this host writes them; the column of what follows stays
    // as it was.
    for (size_t i = open + 1; i < close; ++i)
      if (text[i] == '/') text[i] = '\\';
    text.erase(close, 1);
    text.erase(open, 1);
    const size_t lineEnd = text.find('\n', open);
    if (lineEnd != std::string::npos) {
      const size_t gap = text.find("  ", open);
      if (gap != std::string::npos && gap < lineEnd) text.insert(gap, "  ");
    }
  }
  std::string manual = host::ProgramDirectory();
  const char separator = host::kDirectorySeparator;
  manual += std::string(1, separator) + ".." + separator + "doc" + separator + std::string(program) + ".md";
  const std::string up = std::string(1, separator) + "bin" + separator + ".." + separator;
  if (const size_t at = manual.find(up); at != std::string::npos) manual.replace(at, up.size(), std::string(1, separator));
  replace("See the manual: man " + std::string(program), "See the manual: " + manual);
  return text;
}
}  // namespace

void AnswerHelpRequest(std::string_view program, std::string_view page) {
  const std::string usagePage = ForThisHost(program, page);
  const std::vector<std::string>& arguments = host::Arguments();
  if (arguments.size() != 1) return;
  const std::string& word = arguments[0];
  if (word == "--version") {
    WriteLine(std::string(program) + " (qbtools) " + std::string(SuiteVersion()));
    EndProgram(0);
  }
  if (word == "-h" || word == "--help" || word == "/?") {
    // The page's own line ends are LF; WriteLine gives the host's.
    size_t from = 0;
    while (from < usagePage.size()) {
      size_t end = usagePage.find('\n', from);
      if (end == std::string_view::npos) end = usagePage.size();
      WriteLine(usagePage.substr(from, end - from));
      from = end + 1;
    }
    EndProgram(0);
  }
}

}  // namespace dos
