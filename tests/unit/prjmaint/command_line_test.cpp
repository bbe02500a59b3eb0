#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/text.h"
#include "driver.h"

namespace prjmaint {
namespace {

// The arguments as this host's users type them: an absolute path to an
// existing description file, and make's -a -d -i -n -s.
TEST(ProcessCommandLine, HostPathsAndDashSwitches) {
  char pattern[] = "/tmp/prjmaint-args-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::string dir = pattern;
  std::filesystem::create_directory(dir + "/sub");
  std::ofstream(dir + "/sub/build.mak") << "X: Y\r\n";
  const std::string path = dos::UpperCase(dir + "/sub/build.mak");
  struct Case {
    std::string tail;  // as the driver hands it over: upper case
    std::string switchText, descFileName;
  };
  const Case cases[] = {
      {path, "", path},
      {"/A " + path, "/A", path},
      {path + " /D", "/D", path},
      {"-N X.MAK", "/N", "X.MAK"},
      {"-A -D -I -N -S X.MAK", "/A/D/I/N/S", "X.MAK"},
      {"X.MAK -S", "/S", "X.MAK"},
      {"-X X.MAK", "", "X.MAK"},        // not a switch: a name, replaced by the later one
      {"X.MAK -Q", "", "-Q"},
      {"-NA X.MAK", "", "X.MAK"},
      {"-", "", "-"},
      {"/TMP/NO-SUCH-FILE.MAK", "/TMP/NO-SUCH-FILE.MAK", ""},  // no such file: a switch
      {"/", "/", ""},
      {"/?", "/?", ""},
      {dir.substr(0, dir.size() - 1) + "?/SUB/BUILD.MAK", dir.substr(0, dir.size() - 1) + "?/SUB/BUILD.MAK", ""},
      {dos::UpperCase(dir + "/sub"), dos::UpperCase(dir + "/sub"), ""},  // a directory is no file
      {"-N=1 X.MAK", "", "X.MAK"},
  };
  for (const Case& c : cases) {
    MakeState state;
    ProcessCommandLine(state, c.tail);
    EXPECT_EQ(state.switchText, c.switchText) << c.tail;
    EXPECT_EQ(state.descFileName, c.descFileName) << c.tail;
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace prjmaint
