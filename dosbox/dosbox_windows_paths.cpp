/*
 * Pure string work: the two converters swap separators in opposite directions, and the install
 * list joins known program paths to base folders without checking that they exist, which
 * FindDosbox does as it tries them in order.
 */
#include "dosbox/dosbox_windows_paths.h"

#include <algorithm>

namespace dos::dosbox {

std::string PlanPath(std::string_view windowsPath) {
  std::string path(windowsPath);
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

std::string MountFolder(std::string_view planFolder) {
  std::string folder(planFolder);
  std::replace(folder.begin(), folder.end(), '/', '\\');
  // "C:/" is already "C:\" here and "C:/WORK" is longer than two characters, so only a bare drive
  // gains the separator.
  if (folder.size() == 2 && folder[1] == ':') folder += '\\';
  return folder;
}

std::vector<std::string> DosboxInstallPaths(const InstallFolders& folders) {
  // The folder and program names each installer uses by default.
  static constexpr std::string_view kPrograms[] = {
      "DOSBox-X\\dosbox-x.exe",        "DOSBox Staging\\dosbox.exe", "DOSBox-0.74-3\\DOSBox.exe",
      "DOSBox-0.74-2\\DOSBox.exe",     "DOSBox-0.74\\DOSBox.exe",
  };
  std::vector<std::string> bases;
  // An unset variable is skipped, since an empty base would give a path starting at the current
  // drive's root.
  for (const std::string& base : {folders.programFiles, folders.programFilesX86})
    if (!base.empty()) bases.push_back(base);
  if (!folders.localAppData.empty()) {
    bases.push_back(folders.localAppData + "\\Programs");
    bases.push_back(folders.localAppData);
  }
  std::vector<std::string> paths;
  // Programs are the outer loop, so DOSBox-X under the last base still comes before DOSBox Staging
  // under the first. With all three variables set, 5 programs times 4 bases plus the fixed path
  // give 21 candidates.
  for (std::string_view program : kPrograms)
    for (std::string base : bases) {
      while (!base.empty() && (base.back() == '\\' || base.back() == '/')) base.pop_back();
      paths.push_back(base + "\\" + std::string(program));
    }
  // DOSBox-X's own installer offers the root of the system drive.
  paths.push_back("C:\\DOSBox-X\\dosbox-x.exe");
  return paths;
}

}  // namespace dos::dosbox
