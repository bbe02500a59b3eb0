// DOSBox on a POSIX host: the run's folder under TMPDIR, DOSBox found on
// PATH, started without window or sound and with its own settings files in
// the run's folder, an idle standard input taken as ended, and what is a DOS
// program. Every call of the system goes through common/'s host layer.
#include <algorithm>
#include <string>
#include <vector>

#include "common/host.h"
#include "common/text.h"
#include "dosbox/dosbox.h"
#include "dosbox/dosbox_plan.h"
#include "dosbox/dosbox_run.h"

namespace dos {

// Made under TMPDIR (else /tmp).
std::string dosbox::MakeRunFolder(std::string& error) {
  std::string base;
  if (!host::GetEnvironment("TMPDIR", base) || base.empty()) base = "/tmp";
  while (base.size() > 1 && base.back() == '/') base.pop_back();
  return host::MakePrivateFolder(base, error);
}

bool dosbox::AbsolutePath(const std::string& path, std::string& absolute) {
  const size_t slash = path.rfind('/');
  const std::string directory = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
  const std::string last = slash == std::string::npos ? path : path.substr(slash + 1);
  if (!host::RealFolder(directory, absolute)) return false;
  if (absolute != "/") absolute += "/";
  absolute += last;
  return true;
}

const char* dosbox::TemporaryVariable() { return "TMPDIR"; }

namespace {

// How long DOSBox gets to end after being asked to, before it is killed.
constexpr int kStopGraceMilliseconds = 2000;
// How long an open standard input may stay silent before it counts as ended.
constexpr double kInputIdleSeconds = 2.0;

std::string UpperExtension(std::string_view name) {
  const size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || name.find_first_of("/\\:", dot) != std::string_view::npos) return {};
  return UpperCase(name.substr(dot));
}

}  // namespace

int dosbox::StopGraceMilliseconds() { return kStopGraceMilliseconds; }

// DOSBOX (a path, or a name looked up along PATH), else the first of the
// known names on PATH.
bool dosbox::FindDosbox(std::string& path, std::string& reason) {
  std::string named;
  if (host::GetEnvironment("DOSBOX", named) && !named.empty()) {
    path = named.find('/') != std::string::npos ? named : host::FindOnPath(named);
    if (!path.empty() && host::IsExecutableFile(path)) return true;
    reason = "DOSBOX names \"" + named + "\", which is not a program that can be run";
    return false;
  }
  for (const char* name : {"dosbox-x", "dosbox-staging", "dosbox"}) {
    path = host::FindOnPath(name);
    if (!path.empty()) return true;
  }
  reason = "no DOSBox found: install the package dosbox (or name one in DOSBOX)";
  return false;
}

// The plan takes POSIX paths as they are.
std::string dosbox::PlanPathOf(const std::string& hostPath) { return hostPath; }
std::string dosbox::MountPathOf(const std::string& planFolder) { return planFolder; }

// A pipe that stays open without a byte for kInputIdleSeconds counts as
// ended, so that a caller's idle channel (ssh without -n, say) does not hold
// every run until its time limit.
bool dosbox::SaveStandardInput(const std::string& path, dosbox::Watch& watch) {
  if (host::IsTerminal(0)) return false;
  std::string bytes;
  double lastByte = host::MonotonicSeconds();
  for (;;) {
    if (watch.Due()) return false;
    char buffer[65536];
    const int got = host::ReadStandardInputWithin(20, buffer, sizeof buffer);
    if (got < 0) break;
    if (got == 0) {
      if (host::MonotonicSeconds() - lastByte >= kInputIdleSeconds) break;
      continue;
    }
    lastByte = host::MonotonicSeconds();
    bytes.append(buffer, static_cast<size_t>(got));
  }
  return dosbox::WriteNewFile(path, bytes);
}

std::vector<std::string> dosbox::DosboxArguments(const std::string& settings) { return {"-conf", settings}; }

// Ours, but with the dummy drivers (no window, no sound) and DOSBox's own
// settings files in the run's folder, not the user's.
std::vector<std::string> dosbox::DosboxEnvironment(const std::string& folder) {
  std::vector<std::string> environment;
  for (const std::string& entry : host::Environment()) {
    bool replaced = false;
    for (std::string_view name : {"SDL_VIDEODRIVER=", "SDL_AUDIODRIVER=", "HOME=", "XDG_CONFIG_HOME="})
      if (std::string_view(entry).substr(0, name.size()) == name) replaced = true;
    if (!replaced) environment.push_back(entry);
  }
  environment.push_back("SDL_VIDEODRIVER=dummy");
  environment.push_back("SDL_AUDIODRIVER=dummy");
  environment.push_back("HOME=" + folder + "/home");
  environment.push_back("XDG_CONFIG_HOME=" + folder + "/home");
  return environment;
}

bool IsDosExecutable(std::string_view programFile) {
  const std::string extension = UpperExtension(programFile);
  if (extension != ".EXE" && extension != ".COM") return false;
  std::string path;
  if (!dosbox::HostFile(programFile, path)) return false;
  int handle = -1;
  bool regular = false;
  if (host::Open(path, host::Access::Read, handle, regular) != 0) return false;
  char start[4] = {};
  size_t got = 0;
  const bool read = host::ReadAt(handle, 0, start, sizeof start, got) == 0;
  host::Close(handle);
  if (!read) return false;
  const std::string_view bytes(start, got);
  if (extension == ".EXE") return bytes.substr(0, 2) == "MZ" || bytes.substr(0, 2) == "ZM";
  return bytes != "\x7f" "ELF" && bytes.substr(0, 2) != "#!";
}

}  // namespace dos
