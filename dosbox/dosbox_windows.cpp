// Running DOSBox on Windows, as on a POSIX host: a private temporary folder
// (its drive) under TEMP, the files of the plan, DOSBox started without
// sound and with the dummy video driver in a job object of its own, its
// output copied while it runs, and everything removed again on every way
// out. A 64-bit Windows runs no DOS program itself. What is a DOS program
// is told from its header: an MZ (or ZM) .EXE without the header of a
// Windows program, or a .COM that is not a Windows program under that name.
#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/dos_names.h"
#include "common/host.h"
#include "common/text.h"
#include "dosbox/dosbox.h"
#include "dosbox/dosbox_plan.h"
#include "dosbox/dosbox_run.h"
#include "dosbox/dosbox_windows_paths.h"

namespace dos {

// Made under TEMP (else TMP).
std::string dosbox::MakeRunFolder(std::string& error) {
  std::string base;
  if ((!host::GetEnvironment("TEMP", base) || base.empty()) && (!host::GetEnvironment("TMP", base) || base.empty()))
    base = "C:\\Windows\\Temp";
  while (base.size() > 3 && (base.back() == '\\' || base.back() == '/')) base.pop_back();
  return host::MakePrivateFolder(base, error);
}

bool dosbox::AbsolutePath(const std::string& path, std::string& absolute) {
  const size_t slash = path.find_last_of("\\/:");
  const std::string directory = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  const std::string last = slash == std::string::npos ? path : path.substr(slash + 1);
  if (!host::RealFolder(directory, absolute)) return false;
  if (absolute.back() != '\\') absolute += "\\";
  absolute += last;
  return true;
}

namespace {

using dosbox::Failed;
using dosbox::NotStarted;
using dosbox::WriteNewFile;

// The first bytes of a file, as many as it has up to count.
std::string Head(const std::string& path, size_t count) {
  std::string bytes(count, '\0');
  const HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return {};
  DWORD got = 0;
  if (!ReadFile(file, bytes.data(), static_cast<DWORD>(count), &got, nullptr)) got = 0;
  CloseHandle(file);
  bytes.resize(got);
  return bytes;
}

// A file in the MZ format whose new-style header ("PE", "NE", "LE", "LX")
// makes it a Windows or OS/2 program.
bool HasNewHeader(const std::string& path, const std::string& head) {
  if (head.size() < 0x40) return false;
  const uint32_t at = static_cast<unsigned char>(head[0x3C]) | static_cast<unsigned char>(head[0x3D]) << 8 |
                      static_cast<unsigned char>(head[0x3E]) << 16 |
                      static_cast<uint32_t>(static_cast<unsigned char>(head[0x3F])) << 24;
  if (at < 0x40 || at > (1U << 24)) return false;
  const std::string header = Head(path, at + 2);
  if (header.size() < at + 2) return false;
  const std::string kind = header.substr(at, 2);
  return kind == "PE" || kind == "NE" || kind == "LE" || kind == "LX";
}

std::string Variable(const char* name) {
  std::string value;
  return host::GetEnvironment(name, value) ? value : std::string();
}

// The DOSBox to use: DOSBOX (a path, or a name looked up along PATH), else
// dosbox-x.exe or dosbox.exe on PATH, else where the installers of DOSBox-X,
// DOSBox Staging and DOSBox put it.
bool FindDosbox(std::string& path, std::string& reason) {
  const std::string named = Variable("DOSBOX");
  if (!named.empty()) {
    if (named.find_first_of("\\/:") != std::string::npos) path = named;
    else if (path = host::FindOnPath(named); path.empty()) path = host::FindOnPath(named + ".exe");
    if (!path.empty() && host::IsExecutableFile(path)) return true;
    reason = "DOSBOX names \"" + named + "\", which is not a program that can be run";
    return false;
  }
  for (const char* name : {"dosbox-x.exe", "dosbox.exe"}) {
    path = host::FindOnPath(name);
    if (!path.empty()) return true;
  }
  const dosbox::InstallFolders folders{Variable("ProgramFiles"), Variable("ProgramFiles(x86)"),
                                       Variable("LOCALAPPDATA")};
  for (const std::string& candidate : dosbox::DosboxInstallPaths(folders))
    if (host::IsExecutableFile(candidate)) {
      path = candidate;
      return true;
    }
  reason = "no DOSBox found: install DOSBox-X, DOSBox Staging or DOSBox (or name one in DOSBOX)";
  return false;
}

std::vector<dosbox::Mount> MappedDrives() {
  std::vector<dosbox::Mount> drives;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    std::string value, folder;
    if (!host::GetEnvironment(std::string("DOS_DRIVE_") + letter, value) || value.empty()) continue;
    if (host::RealFolder(value, folder)) drives.push_back({letter, dosbox::PlanPath(folder)});
  }
  return drives;
}

// Standard input, unless it is a console, saved whole into the file; false
// (and nothing saved) when it is a console or the run was stopped meanwhile.
bool SaveStandardInput(const std::string& path, dosbox::Watch& watch) {
  if (host::IsTerminal(0)) return false;
  std::string bytes;
  for (;;) {
    if (watch.Due()) return false;
    char buffer[65536];
    const int got = host::ReadStandardInputWithin(20, buffer, sizeof buffer);
    if (got < 0) break;
    bytes.append(buffer, static_cast<size_t>(got));
  }
  return WriteNewFile(path, bytes);
}

// DOSBox's environment: ours, with the dummy drivers (no window, no sound).
std::vector<std::string> DosboxEnvironment() {
  std::vector<std::string> environment;
  for (const std::string& entry : host::Environment()) {
    const std::string upper = UpperCase(entry.substr(0, entry.find('=') + 1));
    if (upper != "SDL_VIDEODRIVER=" && upper != "SDL_AUDIODRIVER=") environment.push_back(entry);
  }
  environment.push_back("SDL_VIDEODRIVER=dummy");
  environment.push_back("SDL_AUDIODRIVER=dummy");
  return environment;
}

}  // namespace

bool IsDosExecutable(std::string_view programFile) {
  std::string extension;
  const size_t dot = programFile.rfind('.');
  if (dot != std::string_view::npos && programFile.find_first_of("/\\:", dot) == std::string_view::npos)
    for (char c : programFile.substr(dot)) extension += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  if (extension != ".EXE" && extension != ".COM") return false;
  const names::Resolved resolved = names::Resolve(programFile);
  if (resolved.kind != names::Resolved::Kind::Path || host::KindOf(resolved.path) != host::PathKind::File)
    return false;
  const std::string head = Head(resolved.path, 0x40);
  const bool mz = head.size() >= 2 && (head.compare(0, 2, "MZ") == 0 || head.compare(0, 2, "ZM") == 0);
  if (mz) return !HasNewHeader(resolved.path, head);
  return extension == ".COM" && !head.empty();
}

DosRunOutcome RunInDosbox(const DosCommand& command) {
  std::string dosbox, reason;
  if (!FindDosbox(dosbox, reason)) {
    DosRunOutcome outcome = Failed(DosRunOutcome::Kind::NotFound, reason);
    outcome.noDosbox = true;
    return outcome;
  }

  dosbox::Request request;
  request.mode = command.kind;
  request.tail = command.tail;
  std::string program, current;
  if (!command.file.empty() && !dosbox::HostFile(command.file, program))
    return Failed(DosRunOutcome::Kind::NotFound, "file not found");
  if (!host::CurrentFolder(current)) return NotStarted("the current folder cannot be named");
  request.program = dosbox::PlanPath(program);
  request.currentDirectory = dosbox::PlanPath(current);
  request.drives = MappedDrives();
  // The search lists of DOS compilers and linkers, written as DOS names.
  for (const char* name : {"LIB", "INCLUDE"}) {
    std::string value;
    if (host::GetEnvironment(name, value) && !value.empty()) request.environment.push_back(name + ("=" + value));
  }
  dosbox::Plan plan = dosbox::MakePlan(request);
  if (!plan.failure.empty()) return NotStarted(plan.failure);
  for (dosbox::Mount& mount : plan.mounts) mount.directory = dosbox::MountFolder(mount.directory);

  const int limit = dosbox::TimeLimitSeconds();
  // Declared in this order, the folder is gone before Ctrl-C is handled.
  host::StopSignalsHeld signals;
  dosbox::TempFolder folder;
  if (folder.path().empty()) return NotStarted("no temporary folder can be made: " + folder.error());
  if (folder.path().find_first_of("\"\r\n") != std::string::npos)
    return NotStarted("TEMP names a folder that DOSBox cannot mount");
  dosbox::Watch watch{signals, host::MonotonicSeconds() + limit};
  const std::string& root = folder.path();
  const std::string drive = root + "\\drive";
  int made = host::MakeFolder(drive);
  if (made == 0) made = host::MakeFolder(root + "\\home");
  if (made == 0 && command.kind == DosCommandKind::Batch) made = host::MakeFolder(drive + "\\B");
  if (made != 0) return NotStarted("the temporary folder cannot be filled");
  const bool input = SaveStandardInput(drive + "\\IN", watch);
  if (command.kind == DosCommandKind::Batch) {
    std::string failure;
    if (!dosbox::CopyBatchFiles(program, plan, input, drive + "\\B\\", dosbox::HostFile, failure))
      return NotStarted(failure);
  }
  if (!WriteNewFile(root + "\\dosbox.conf", dosbox::Configuration(plan, drive)) ||
      !WriteNewFile(drive + "\\RUN.BAT", dosbox::OuterBatch(plan, input)) ||
      (plan.batchName.empty() && !WriteNewFile(drive + "\\CMD.BAT", dosbox::CommandBatch(plan))))
    return NotStarted("the temporary folder cannot be filled");

  // -noconsole: DOSBox opens no window of its own for its messages.
  return dosbox::RunDosbox(dosbox, {"-conf", root + "\\dosbox.conf", "-noconsole"}, DosboxEnvironment(),
                           root + "\\dosbox.log", drive, watch, limit, 0);
}

// Every command starts a DOSBox of its own on this host.
DosRunOutcome RunInSharedDosbox(const DosCommand& command) { return RunInDosbox(command); }

}  // namespace dos
