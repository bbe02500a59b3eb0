// DOSBox on Windows: the run's folder under TEMP, DOSBox found by DOSBOX, on
// PATH or where its installers put it, started without a console window or
// sound and with the dummy video driver (a job object of its own ends it),
// and what is a DOS program. A 64-bit Windows runs no DOS program itself:
// that is told from the file's header, an MZ (or ZM) .EXE without the
// header of a Windows program, or a .COM that is not a Windows program
// under that name.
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

const char* dosbox::TemporaryVariable() { return "TEMP"; }

namespace {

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

}  // namespace

// DOSBOX (a path, or a name looked up along PATH), else dosbox-x.exe or
// dosbox.exe on PATH, else where the installers of DOSBox-X, DOSBox Staging
// and DOSBox put it.
bool dosbox::FindDosbox(std::string& path, std::string& reason) {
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

std::string dosbox::PlanPathOf(const std::string& hostPath) { return PlanPath(hostPath); }
std::string dosbox::MountPathOf(const std::string& planFolder) { return MountFolder(planFolder); }

// Read to its end: a pipe on Windows cannot be waited for with a time limit
// the way the console's input can.
bool dosbox::SaveStandardInput(const std::string& path, dosbox::Watch& watch) {
  if (host::IsTerminal(0)) return false;
  std::string bytes;
  for (;;) {
    if (watch.Due()) return false;
    char buffer[65536];
    const int got = host::ReadStandardInputWithin(20, buffer, sizeof buffer);
    if (got < 0) break;
    bytes.append(buffer, static_cast<size_t>(got));
  }
  return dosbox::WriteNewFile(path, bytes);
}

// -noconsole: DOSBox opens no window of its own for its messages.
std::vector<std::string> dosbox::DosboxArguments(const std::string& settings) {
  return {"-conf", settings, "-noconsole"};
}

// Ours, with the dummy drivers (no window, no sound); DOSBox on Windows
// keeps its own files where the user's profile says.
std::vector<std::string> dosbox::DosboxEnvironment(const std::string&) {
  std::vector<std::string> environment;
  for (const std::string& entry : host::Environment()) {
    const std::string upper = UpperCase(entry.substr(0, entry.find('=') + 1));
    if (upper != "SDL_VIDEODRIVER=" && upper != "SDL_AUDIODRIVER=") environment.push_back(entry);
  }
  environment.push_back("SDL_VIDEODRIVER=dummy");
  environment.push_back("SDL_AUDIODRIVER=dummy");
  return environment;
}

// Windows has no request to end that a DOSBox without a console sees.
int dosbox::StopGraceMilliseconds() { return 0; }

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

}  // namespace dos
