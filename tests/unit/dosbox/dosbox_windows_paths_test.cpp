// Windows paths in the plan of a run, and where DOSBox is looked for on
// Windows, worked out without the system (so checked on every host).
#include "dosbox/dosbox_windows_paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dosbox/dosbox_plan.h"

namespace {

using dos::dosbox::DosboxInstallPaths;
using dos::dosbox::InstallFolders;
using dos::dosbox::MakePlan;
using dos::dosbox::Mode;
using dos::dosbox::MountFolder;
using dos::dosbox::PlanPath;
using dos::dosbox::Request;

TEST(DosboxWindowsPaths, PlanPathsAndMountFolders) {
  EXPECT_EQ(PlanPath("C:\\WORK\\X.COM"), "C:/WORK/X.COM");
  EXPECT_EQ(PlanPath("\\\\SERVER\\SHARE\\A"), "//SERVER/SHARE/A");
  const struct {
    const char* plan;
    const char* mount;
  } cases[] = {
      {"C:/WORK", "C:\\WORK"}, {"C:", "C:\\"}, {"C:/", "C:\\"}, {"//SERVER/SHARE", "\\\\SERVER\\SHARE"},
  };
  for (const auto& c : cases) EXPECT_EQ(MountFolder(c.plan), c.mount) << c.plan;
}

// A program in the root of a drive other than the current folder's: its
// folder is mounted as that drive's root, never as "D:" (the current
// folder of drive D).
TEST(DosboxWindowsPaths, PlanOfWindowsFolders) {
  Request request;
  request.mode = Mode::Program;
  request.program = PlanPath("D:\\TAILEXIT.COM");
  request.currentDirectory = PlanPath("C:\\WORK\\SUB");
  request.drives = {{'C', PlanPath("C:\\WORK")}};
  request.tail = "1";
  dos::dosbox::Plan plan = MakePlan(request);
  ASSERT_EQ(plan.failure, "");
  std::string mounts;
  for (const auto& mount : plan.mounts) mounts += std::string(1, mount.letter) + "=" + MountFolder(mount.directory) + " ";
  EXPECT_EQ(mounts, "C=C:\\WORK D=D:\\ ");
  EXPECT_EQ(plan.currentDrive, 'C');
  EXPECT_EQ(plan.currentDirectory, "\\SUB");
  EXPECT_EQ(plan.command, "D:\\TAILEXIT.COM 1");
}

TEST(DosboxWindowsPaths, InstallFoldersInOrder) {
  const std::vector<std::string> paths =
      DosboxInstallPaths({"C:\\Program Files", "C:\\Program Files (x86)\\", "C:\\Users\\Me\\AppData\\Local"});
  ASSERT_GE(paths.size(), 4u);
  EXPECT_EQ(paths[0], "C:\\Program Files\\DOSBox-X\\dosbox-x.exe");
  EXPECT_EQ(paths[1], "C:\\Program Files (x86)\\DOSBox-X\\dosbox-x.exe");
  EXPECT_EQ(paths[2], "C:\\Users\\Me\\AppData\\Local\\Programs\\DOSBox-X\\dosbox-x.exe");
  EXPECT_EQ(paths[3], "C:\\Users\\Me\\AppData\\Local\\DOSBox-X\\dosbox-x.exe");
  for (const char* expected : {"C:\\Program Files\\DOSBox Staging\\dosbox.exe",
                               "C:\\Program Files (x86)\\DOSBox-0.74-3\\DOSBox.exe", "C:\\DOSBox-X\\dosbox-x.exe"})
    EXPECT_NE(std::find(paths.begin(), paths.end(), expected), paths.end()) << expected;
  // A folder whose variable is not set is not tried.
  for (const std::string& path : DosboxInstallPaths({"", "", ""})) EXPECT_EQ(path, "C:\\DOSBox-X\\dosbox-x.exe");
}

}  // namespace
