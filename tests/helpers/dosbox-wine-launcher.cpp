// Stands in for a Windows DOSBox when the Windows programs run under Wine:
// started by CreateProcess as DOSBox would be, it starts the host's own
// DOSBox (QB_HOST_DOSBOX, else /usr/bin/dosbox) with the run's settings,
// their folders translated from Windows names (Z:\..., the prefix's C:\...)
// to host paths, and ends with DOSBox's exit code. Wine gives a Windows
// program no handle of a host program it starts, so this one, a Windows
// program that can be waited for and ended through a job object, starts
// DOSBox with the host's own calls; DOSBox is killed when it ends.
//
//   dosbox-wine-launcher -conf WINDOWS_PATH [DOSBox's other arguments]
//
// With QB_LAUNCH_LOG (a Windows path), each start adds a line to that file.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A call of the host's kernel (x86-64 Linux), past Wine.
int64_t HostCall(int64_t number, int64_t a = 0, int64_t b = 0, int64_t c = 0, int64_t d = 0) {
  int64_t result;
  register int64_t r10 __asm__("r10") = d;
  __asm__ volatile("syscall" : "=a"(result) : "a"(number), "D"(a), "S"(b), "d"(c), "r"(r10) : "rcx", "r11", "memory");
  return result;
}
constexpr int64_t kSigprocmask = 14, kGetpid = 39, kFork = 57, kExecve = 59, kExit = 60, kWait4 = 61, kGetppid = 110,
                  kPrctl = 157;
constexpr int64_t kSetDeathSignal = 1, kSigkill = 9, kInterrupted = -4;

// The host path of a Windows path, through Wine's own translation.
std::string HostPath(const std::string& windowsPath) {
  using ToUnix = char* (*)(const WCHAR*);
  static const auto toUnix =
      reinterpret_cast<ToUnix>(reinterpret_cast<void*>(
          GetProcAddress(GetModuleHandleA("kernel32"), "wine_get_unix_file_name")));
  if (toUnix == nullptr) return {};
  std::wstring wide(windowsPath.size() + 1, L'\0');
  const int n = MultiByteToWideChar(CP_ACP, 0, windowsPath.c_str(), -1, wide.data(), static_cast<int>(wide.size()));
  if (n <= 0) return {};
  char* unix = toUnix(wide.c_str());
  if (unix == nullptr) return {};
  std::string result = unix;
  HeapFree(GetProcessHeap(), 0, unix);
  return result;
}

// The settings with each MOUNT's folder as a host path.
bool TranslateSettings(const std::string& from, const std::string& to) {
  std::ifstream in(from, std::ios::binary);
  if (!in) return false;
  std::ostringstream out;
  std::string line;
  while (std::getline(in, line)) {
    const size_t open = line.find('"'), close = line.rfind('"');
    if (line.compare(0, 6, "MOUNT ") == 0 && open != std::string::npos && close > open) {
      std::string folder = line.substr(open + 1, close - open - 1);
      // A percent sign is doubled for DOSBox; Wine takes the name as it is.
      for (size_t at = folder.find("%%"); at != std::string::npos; at = folder.find("%%", at + 1)) folder.erase(at, 1);
      std::string host = HostPath(folder);
      if (host.empty()) return false;
      for (size_t at = host.find('%'); at != std::string::npos; at = host.find('%', at + 2)) host.insert(at, 1, '%');
      line = line.substr(0, open + 1) + host + line.substr(close);
    }
    out << line << '\n';
  }
  std::ofstream written(to, std::ios::binary);
  written << out.str();
  return static_cast<bool>(written);
}

}  // namespace

int main(int argc, char** argv) {
  // A test counts the DOSBoxes a run starts: one line each in this file.
  if (const char* log = std::getenv("QB_LAUNCH_LOG"); log != nullptr && *log != '\0')
    std::ofstream(log, std::ios::binary | std::ios::app) << "started\n";
  std::string dosbox = "/usr/bin/dosbox";
  if (const char* named = std::getenv("QB_HOST_DOSBOX"); named != nullptr && *named != '\0') dosbox = named;
  std::vector<std::string> arguments = {dosbox};
  std::string home;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "-noconsole") continue;  // a switch of Windows builds only
    if (argument == "-conf" && i + 1 < argc) {
      const std::string settings = argv[++i];
      const std::string translated = settings + ".host";
      if (!TranslateSettings(settings, translated)) {
        std::fprintf(stderr, "dosbox-wine-launcher: %s cannot be translated\n", settings.c_str());
        return 125;
      }
      arguments.push_back("-conf");
      arguments.push_back(HostPath(translated));
      home = HostPath(settings.substr(0, settings.find_last_of("\\/") + 1) + "home");
      continue;
    }
    arguments.push_back(argument);
  }
  std::vector<std::string> environment = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", "PATH=/usr/bin:/bin",
                                          "LC_ALL=C"};
  if (!home.empty()) {
    environment.push_back("HOME=" + home);
    environment.push_back("XDG_CONFIG_HOME=" + home);
  }
  // Everything the new process needs is ready before it is made: it makes
  // no call but the kernel's.
  std::vector<char*> argumentPointers, environmentPointers;
  for (std::string& argument : arguments) argumentPointers.push_back(argument.data());
  argumentPointers.push_back(nullptr);
  for (std::string& entry : environment) environmentPointers.push_back(entry.data());
  environmentPointers.push_back(nullptr);
  const uint64_t noSignals = 0;
  std::fflush(nullptr);
  const int64_t parent = HostCall(kGetpid);
  const int64_t child = HostCall(kFork);
  if (child == 0) {
    HostCall(kPrctl, kSetDeathSignal, kSigkill);
    if (HostCall(kGetppid) != parent) HostCall(kExit, 125);
    HostCall(kSigprocmask, 2, reinterpret_cast<int64_t>(&noSignals), 0, 8);
    HostCall(kExecve, reinterpret_cast<int64_t>(dosbox.c_str()), reinterpret_cast<int64_t>(argumentPointers.data()),
             reinterpret_cast<int64_t>(environmentPointers.data()));
    HostCall(kExit, 126);
  }
  if (child < 0) {
    std::fprintf(stderr, "dosbox-wine-launcher: %s cannot be started\n", dosbox.c_str());
    return 125;
  }
  int status = 0;
  int64_t waited;
  do waited = HostCall(kWait4, child, reinterpret_cast<int64_t>(&status)); while (waited == kInterrupted);
  if (waited != child) return 125;
  const int signal = status & 0x7F;
  return signal == 0 ? (status >> 8) & 0xFF : 128 + signal;
}
