// Windows paths for the plan of a run, worked out without touching the
// system (so that they are checked on every host): the plan takes absolute
// paths with "/" between components, DOSBox's MOUNT a Windows folder.
//
// Offers: PlanPath, MountFolder, DosboxInstallPaths.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace dos::dosbox {

// A Windows path ("C:\WORK\X.COM") as the plan takes it ("C:/WORK/X.COM").
std::string PlanPath(std::string_view windowsPath);
// A folder of the plan as DOSBox mounts it on Windows: "\" between
// components, and a drive's root with its "\" ("C:" is "C:\", not the
// current folder of C:).
std::string MountFolder(std::string_view planFolder);

// The folders Windows installs programs into, as their variables give them
// ("" for one that is not set).
struct InstallFolders {
  std::string programFiles;     // ProgramFiles
  std::string programFilesX86;  // ProgramFiles(x86)
  std::string localAppData;     // LOCALAPPDATA
};
// Where the installers of DOSBox-X, DOSBox Staging and DOSBox put their
// program, in the order they are tried.
std::vector<std::string> DosboxInstallPaths(const InstallFolders& folders);

}  // namespace dos::dosbox
