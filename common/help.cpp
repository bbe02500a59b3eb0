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

void AnswerHelpRequest(std::string_view program, std::string_view usagePage) {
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
