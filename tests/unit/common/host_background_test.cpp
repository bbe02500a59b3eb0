// The host layer's work for a program run beside this one: its private
// folder, its start, its end and its stop.
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "common/host.h"
#include "fixture.h"

namespace {

using common_test::TempDirTest;
namespace host = dos::host;

// Exercises dos::host against the real system: it makes and removes a private folder, and runs
// /bin/sh children whose endings are known beforehand. StartBackground fills a host::Background,
// Ended or Stop then settles it, and only after that are byCode and code compared. Relative names
// such as LOG work because the fixture has made the temporary directory current.
class Background : public TempDirTest {};

TEST_F(Background, APrivateFolderIsRemovedWholeWithoutFollowingLinks) {
  std::string failure;
  const std::string folder = host::MakePrivateFolder(Dir(), failure);
  ASSERT_NE(folder, "") << failure;
  struct stat info {};
  ASSERT_EQ(stat(folder.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  EXPECT_NE(host::MakePrivateFolder(Dir(), failure), folder) << "each one is new";

  // Outside the folder: what links inside it lead to must stay.
  std::filesystem::create_directory("outside");
  WriteHostFile("outside/KEEP.TXT", "keep");
  ASSERT_EQ(host::MakeFolder(folder + "/drive"), 0);
  WriteHostFile(folder + "/drive/OUT", "x");
  // Link targets are absolute, since a relative one would be resolved from the link's own folder.
  std::filesystem::create_directory_symlink(Dir() + "/outside", folder + "/drive/link");
  std::filesystem::create_symlink(Dir() + "/outside/KEEP.TXT", folder + "/file-link");
  host::RemoveTree(folder);
  EXPECT_FALSE(HostExists(folder));
  EXPECT_EQ(ReadHostFile("outside/KEEP.TXT"), "keep");
}

TEST_F(Background, HowItEnded) {
  // code is the exit status when byCode is true, otherwise the signal number: the third shell
  // kills itself with SIGSEGV.
  const struct {
    const char* script;
    bool byCode;
    int code;
  } cases[] = {
      {"echo started; exit 3", true, 3},
      {"exit 0", true, 0},
      {"kill -SEGV $$", false, SIGSEGV},
  };
  for (const auto& c : cases) {
    host::Background child;
    std::string failure;
    ASSERT_TRUE(host::StartBackground("/bin/sh", {"-c", c.script}, {"PATH=/usr/bin:/bin"}, Dir() + "/LOG", child,
                                      failure))
        << failure;
    EXPECT_TRUE(host::Ended(child, true));
    EXPECT_EQ(child.byCode, c.byCode) << c.script;
    EXPECT_EQ(child.code, c.code) << c.script;
  }
  // The first run echoed "started" and the last wrote nothing, so leftover text would show here.
  EXPECT_EQ(ReadHostFile("LOG"), "") << "the log is written afresh for each run";
}

TEST_F(Background, ItsOutputGoesToTheLogAndItCanBeStopped) {
  host::Background child;
  std::string failure;
  // exec puts sleep in the shell's own process, so the signal reaches it directly.
  ASSERT_TRUE(host::StartBackground("/bin/sh", {"-c", "echo \"$WORD\"; exec sleep 60"}, {"WORD=given"},
                                    Dir() + "/LOG", child, failure))
      << failure;
  // Polls for up to 5 seconds, because the child starts at its own pace.
  for (int waited = 0; waited < 5000 && ReadHostFile("LOG").empty(); waited += 10) host::Pause(10);
  EXPECT_EQ(ReadHostFile("LOG"), "given\n");
  EXPECT_FALSE(host::Ended(child, false));
  host::Stop(child, 2000);
  EXPECT_TRUE(child.ended);
  EXPECT_FALSE(child.byCode);
  EXPECT_EQ(child.code, SIGTERM) << "asked to end first";
}

TEST_F(Background, AProgramThatCannotBeStartedSaysWhy) {
  host::Background child;
  std::string failure;
  EXPECT_FALSE(host::StartBackground(Dir() + "/missing", {}, {}, Dir() + "/LOG", child, failure));
  EXPECT_NE(failure, "");
  EXPECT_EQ(child.id, -1);
  EXPECT_TRUE(host::IsExecutableFile("/bin/sh"));
  WriteHostFile("plain", "");
  EXPECT_FALSE(host::IsExecutableFile(Dir() + "/plain"));
  // A directory has execute bits too (mkdtemp gives 0700), so permission alone must not count.
  EXPECT_FALSE(host::IsExecutableFile(Dir()));
}

}  // namespace
