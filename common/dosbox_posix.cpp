// Running DOSBox on a POSIX host: a private temporary folder (its drive), the
// files of the plan, DOSBox started without window or sound in a process
// group of its own, its output copied while it runs, and everything removed
// again on every way out.
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "common/dos_names.h"
#include "common/dosbox.h"
#include "common/dosbox_plan.h"
#include "common/host.h"

extern char** environ;

namespace dos {

namespace {

constexpr int kStopSignals[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP};
// How often the run looks at DOSBox, its output, the signals and the clock.
constexpr long kPollNanoseconds = 5 * 1000 * 1000;
// How long DOSBox gets to end after being asked to, before it is killed.
constexpr int kStopGraceMilliseconds = 2000;
// How long an open standard input may stay silent before it counts as ended.
constexpr double kInputIdleSeconds = 2.0;

double MonotonicSeconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + now.tv_nsec / 1e9;
}

void Pause() {
  timespec pause{0, kPollNanoseconds};
  nanosleep(&pause, nullptr);
}

bool ReadWholeFile(const std::string& path, std::string& bytes) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  bytes.clear();
  char buffer[65536];
  for (;;) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    bytes.append(buffer, static_cast<size_t>(n));
  }
  close(fd);
  return true;
}

bool WriteNewFile(const std::string& path, std::string_view bytes) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  const bool written = host::WriteAt(fd, 0, bytes.data(), bytes.size(), false) == 0;
  return close(fd) == 0 && written;
}

// Removes a folder and everything in it; links are removed, never followed.
void RemoveTree(const std::string& path) {
  if (DIR* dir = opendir(path.c_str())) {
    std::vector<std::string> names;
    while (dirent* entry = readdir(dir)) {
      const std::string name = entry->d_name;
      if (name != "." && name != "..") names.push_back(name);
    }
    closedir(dir);
    for (const std::string& name : names) {
      const std::string full = path + "/" + name;
      struct stat info {};
      if (lstat(full.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) RemoveTree(full);
      else unlink(full.c_str());
    }
  }
  rmdir(path.c_str());
}

// The signals that stop a run are held back while it lasts, so that they are
// seen at a point where DOSBox can be stopped and the folder removed.
class HeldSignals {
 public:
  HeldSignals() {
    sigemptyset(&held_);
    for (int signal : kStopSignals) sigaddset(&held_, signal);
    sigprocmask(SIG_BLOCK, &held_, &saved_);
  }
  ~HeldSignals() { sigprocmask(SIG_SETMASK, &saved_, nullptr); }
  HeldSignals(const HeldSignals&) = delete;
  HeldSignals& operator=(const HeldSignals&) = delete;

  // The stop signal that arrived, taken so it is not delivered later; 0 if none.
  int Take() {
    sigset_t pending;
    sigemptyset(&pending);
    if (sigpending(&pending) != 0) return 0;
    for (int signal : kStopSignals) {
      if (!sigismember(&pending, signal) || sigismember(&saved_, signal)) continue;
      sigset_t one;
      sigemptyset(&one);
      sigaddset(&one, signal);
      int taken = 0;
      if (sigwait(&one, &taken) == 0) return taken;
    }
    return 0;
  }

 private:
  sigset_t held_{};
  sigset_t saved_{};
};

// The private folder of one run, made under TMPDIR (else /tmp) for this user
// alone, and removed with all it holds when the run is over.
class TempFolder {
 public:
  TempFolder() {
    std::string base;
    if (!host::GetEnvironment("TMPDIR", base) || base.empty()) base = "/tmp";
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    std::string pattern = base + "/dosrun.XXXXXX";
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    else error_ = std::strerror(errno);
  }
  ~TempFolder() {
    if (!path_.empty()) RemoveTree(path_);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& path() const { return path_; }
  const std::string& error() const { return error_; }

 private:
  std::string path_;
  std::string error_;
};

int TimeLimitSeconds() {
  std::string value;
  if (!host::GetEnvironment("DOSRUN_TIMEOUT", value)) return kDefaultDosTimeLimit;
  char* end = nullptr;
  const long seconds = std::strtol(value.c_str(), &end, 10);
  if (end == value.c_str() || *end != '\0' || seconds <= 0) return kDefaultDosTimeLimit;
  return seconds > INT_MAX / 2 ? INT_MAX / 2 : static_cast<int>(seconds);
}

bool IsExecutableFile(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
}

// The DOSBox to use: DOSBOX (a path, or a name looked up along PATH), else
// the first of the known names on PATH.
bool FindDosbox(std::string& path, std::string& reason) {
  std::string named;
  if (host::GetEnvironment("DOSBOX", named) && !named.empty()) {
    path = named.find('/') != std::string::npos ? named : host::FindOnPath(named);
    if (!path.empty() && IsExecutableFile(path)) return true;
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

// An absolute host path; the last component stays as it is (a link keeps
// its own name, which is the name DOS sees).
bool AbsolutePath(const std::string& path, std::string& absolute) {
  const size_t slash = path.rfind('/');
  const std::string directory = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
  const std::string last = slash == std::string::npos ? path : path.substr(slash + 1);
  char buffer[PATH_MAX];
  if (realpath(directory.c_str(), buffer) == nullptr) return false;
  absolute = std::string(buffer);
  if (absolute != "/") absolute += "/";
  absolute += last;
  return true;
}

std::vector<dosbox::Mount> MappedDrives() {
  std::vector<dosbox::Mount> drives;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    std::string value;
    if (!host::GetEnvironment(std::string("DOS_DRIVE_") + letter, value) || value.empty()) continue;
    char buffer[PATH_MAX];
    if (realpath(value.c_str(), buffer) == nullptr || host::KindOf(buffer) != host::PathKind::Directory)
      continue;
    drives.push_back({letter, buffer});
  }
  return drives;
}

// What ended the run early, if anything.
struct Watch {
  HeldSignals& signals;
  double deadline;
  int signal = 0;
  bool timedOut = false;

  bool Due() {
    if (signal == 0) signal = signals.Take();
    if (signal == 0 && MonotonicSeconds() >= deadline) timedOut = true;
    return signal != 0 || timedOut;
  }
};

// Standard input, unless it is a terminal, saved whole into the file; false
// (and nothing saved) when it is a terminal or the run was stopped meanwhile.
// A pipe that stays open without a byte for kInputIdleSeconds counts as
// ended, so that a caller's idle channel (ssh without -n, say) does not hold
// every run until its time limit.
bool SaveStandardInput(const std::string& path, Watch& watch) {
  if (host::IsTerminal(0)) return false;
  std::string bytes;
  double lastByte = MonotonicSeconds();
  for (;;) {
    if (watch.Due()) return false;
    pollfd entry{0, POLLIN, 0};
    const int ready = poll(&entry, 1, 20);
    if (ready < 0 && errno != EINTR) break;
    if (ready == 0 && MonotonicSeconds() - lastByte >= kInputIdleSeconds) break;
    if (ready <= 0) continue;
    lastByte = MonotonicSeconds();
    char buffer[65536];
    const ssize_t n = read(0, buffer, sizeof buffer);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n <= 0) break;
    bytes.append(buffer, static_cast<size_t>(n));
  }
  return WriteNewFile(path, bytes);
}

// Copies what DOSBox added to the output file since the last call.
class OutputCopy {
 public:
  explicit OutputCopy(std::string path) : path_(std::move(path)) {}
  ~OutputCopy() {
    if (fd_ >= 0) close(fd_);
  }
  OutputCopy(const OutputCopy&) = delete;
  OutputCopy& operator=(const OutputCopy&) = delete;
  void Pass() {
    if (fd_ < 0) fd_ = open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd_ < 0) return;
    char buffer[65536];
    for (;;) {
      const ssize_t n = pread(fd_, buffer, sizeof buffer, offset_);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return;
      host::WriteStandard(1, std::string_view(buffer, static_cast<size_t>(n)));
      offset_ += n;
    }
  }

 private:
  std::string path_;
  int fd_ = -1;
  off_t offset_ = 0;
};

struct Child {
  pid_t pid = -1;
  std::string failure;  // why it could not be started
};

// Starts DOSBox with its standard streams on /dev/null and the log, in a
// process group of its own (the terminal's Ctrl-C is for us to handle), and
// killed with us should we die first.
Child StartDosbox(const std::string& dosbox, const std::string& folder) {
  Child child;
  std::vector<std::string> environment;
  for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
    const std::string_view text(*entry);
    bool replaced = false;
    for (std::string_view name : {"SDL_VIDEODRIVER=", "SDL_AUDIODRIVER=", "HOME=", "XDG_CONFIG_HOME="})
      if (text.substr(0, name.size()) == name) replaced = true;
    if (!replaced) environment.emplace_back(text);
  }
  // The dummy drivers give no window and no sound; DOSBox's own settings
  // files go into the run's folder, not the user's.
  environment.push_back("SDL_VIDEODRIVER=dummy");
  environment.push_back("SDL_AUDIODRIVER=dummy");
  environment.push_back("HOME=" + folder + "/home");
  environment.push_back("XDG_CONFIG_HOME=" + folder + "/home");
  std::vector<std::string> arguments = {dosbox, "-conf", folder + "/dosbox.conf"};
  std::vector<char*> argv, envp;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  for (std::string& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);
  const std::string log = folder + "/dosbox.log";

  int report[2];
  if (pipe(report) != 0) {
    child.failure = std::strerror(errno);
    return child;
  }
  fcntl(report[0], F_SETFD, FD_CLOEXEC);
  fcntl(report[1], F_SETFD, FD_CLOEXEC);
  const pid_t parent = getpid();
  const pid_t pid = fork();
  if (pid == 0) {
    setpgid(0, 0);
#ifdef __linux__
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(127);
#endif
    for (int signal : kStopSignals) std::signal(signal, SIG_DFL);
    std::signal(SIGPIPE, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    const int input = open("/dev/null", O_RDONLY);
    const int output = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, 0600);
    if (input >= 0) dup2(input, 0);
    if (output >= 0) {
      dup2(output, 1);
      dup2(output, 2);
    }
    execve(argv[0], argv.data(), envp.data());
    const int error = errno;
    (void)!write(report[1], &error, sizeof error);
    _exit(127);
  }
  close(report[1]);
  if (pid < 0) {
    child.failure = std::strerror(errno);
    close(report[0]);
    return child;
  }
  setpgid(pid, pid);
  int error = 0;
  ssize_t got;
  do got = read(report[0], &error, sizeof error);
  while (got < 0 && errno == EINTR);
  close(report[0]);
  if (got == static_cast<ssize_t>(sizeof error)) {
    waitpid(pid, nullptr, 0);
    child.failure = std::string("DOSBox (") + dosbox + ") cannot be started: " + std::strerror(error);
    return child;
  }
  child.pid = pid;
  return child;
}

bool Reap(pid_t pid, int& status, bool block) {
  for (;;) {
    const pid_t got = waitpid(pid, &status, block ? 0 : WNOHANG);
    if (got == pid) return true;
    if (got < 0 && errno == EINTR) continue;
    return got < 0;  // gone already: nothing left to wait for
  }
}

// Asks DOSBox to end (it closes its files), then kills it if it will not.
void Stop(pid_t pid) {
  int status = 0;
  kill(pid, SIGTERM);
  for (int waited = 0; waited < kStopGraceMilliseconds; waited += static_cast<int>(kPollNanoseconds / 1000000)) {
    if (Reap(pid, status, false)) return;
    Pause();
  }
  kill(pid, SIGKILL);
  Reap(pid, status, true);
}

std::string LastLine(const std::string& path) {
  std::string text;
  if (!ReadWholeFile(path, text)) return {};
  size_t end = text.size();
  while (end > 0 && (text[end - 1] == '\n' || text[end - 1] == '\r' || text[end - 1] == ' ')) --end;
  const size_t start = text.find_last_of("\r\n", end == 0 ? 0 : end - 1);
  return text.substr(start == std::string::npos ? 0 : start + 1, end - (start == std::string::npos ? 0 : start + 1));
}

DosRunOutcome NotStarted(std::string reason) {
  DosRunOutcome outcome;
  outcome.kind = DosRunOutcome::Kind::NotStarted;
  outcome.reason = std::move(reason);
  return outcome;
}

// The host path of a DOS name that must be an existing file.
bool HostFile(std::string_view dosName, std::string& path) {
  const names::Resolved resolved = names::Resolve(dosName);
  if (resolved.kind != names::Resolved::Kind::Path || host::KindOf(resolved.path) != host::PathKind::File)
    return false;
  return AbsolutePath(resolved.path, path);
}

}  // namespace

bool IsDosExecutable(std::string_view programFile) {
  std::string extension;
  const size_t dot = programFile.rfind('.');
  if (dot != std::string_view::npos && programFile.find_first_of("/\\:", dot) == std::string_view::npos)
    for (char c : programFile.substr(dot))
      extension += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  if (extension != ".EXE" && extension != ".COM") return false;
  std::string path;
  if (!HostFile(programFile, path)) return false;
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  char start[4] = {};
  ssize_t got;
  do got = read(fd, start, sizeof start);
  while (got < 0 && errno == EINTR);
  close(fd);
  if (got < 0) return false;
  const std::string_view bytes(start, static_cast<size_t>(got));
  if (extension == ".EXE") return bytes.substr(0, 2) == "MZ" || bytes.substr(0, 2) == "ZM";
  return bytes != "\x7f" "ELF" && bytes.substr(0, 2) != "#!";
}

DosRunOutcome RunInDosbox(const DosCommand& command) {
  std::string dosbox, reason;
  if (!FindDosbox(dosbox, reason)) {
    DosRunOutcome outcome = NotStarted(reason);
    outcome.noDosbox = true;
    return outcome;
  }

  dosbox::Request request;
  request.mode = command.kind;
  request.tail = command.tail;
  if (!command.file.empty() && !HostFile(command.file, request.program))
    return NotStarted("file not found");
  char directory[PATH_MAX];
  if (getcwd(directory, sizeof directory) == nullptr)
    return NotStarted("the current folder cannot be named");
  request.currentDirectory = directory;
  request.drives = MappedDrives();
  // The search lists of DOS compilers and linkers, written as DOS names.
  for (const char* name : {"LIB", "INCLUDE"}) {
    std::string value;
    if (host::GetEnvironment(name, value) && !value.empty()) request.environment.push_back(name + ("=" + value));
  }
  const dosbox::Plan plan = dosbox::MakePlan(request);
  if (!plan.failure.empty()) return NotStarted(plan.failure);
  std::string userBatch;
  if (command.kind == DosCommandKind::Batch && !ReadWholeFile(request.program, userBatch))
    return NotStarted("the batch file cannot be read");

  const int limit = TimeLimitSeconds();
  // Declared in this order, the folder is gone before held signals arrive.
  HeldSignals signals;
  TempFolder folder;
  if (folder.path().empty()) return NotStarted("no temporary folder can be made: " + folder.error());
  if (folder.path().find_first_of("\"\r\n") != std::string::npos)
    return NotStarted("TMPDIR names a folder that DOSBox cannot mount");
  Watch watch{signals, MonotonicSeconds() + limit};
  const std::string& root = folder.path();
  const std::string drive = root + "/drive";
  if (mkdir(drive.c_str(), 0700) != 0 || mkdir((root + "/home").c_str(), 0700) != 0 ||
      (command.kind == DosCommandKind::Batch && mkdir((drive + "/B").c_str(), 0700) != 0))
    return NotStarted(std::string("the temporary folder cannot be filled: ") + std::strerror(errno));
  const bool input = SaveStandardInput(drive + "/IN", watch);
  bool written = WriteNewFile(root + "/dosbox.conf", dosbox::Configuration(plan, drive)) &&
                 WriteNewFile(drive + "/RUN.BAT", dosbox::OuterBatch(plan, input)) &&
                 WriteNewFile(drive + "/CMD.BAT", dosbox::CommandBatch(plan));
  if (command.kind == DosCommandKind::Batch)
    written = written && WriteNewFile(drive + "/B/" + plan.batchName,
                                      dosbox::BatchCopy(userBatch, plan.tempDrive));
  if (!written) return NotStarted(std::string("the temporary folder cannot be filled: ") + std::strerror(errno));

  DosRunOutcome outcome;
  if (!watch.Due()) {
    const Child child = StartDosbox(dosbox, root);
    if (child.pid < 0) return NotStarted(child.failure);
    OutputCopy output(drive + "/OUT");
    int status = 0;
    bool ended = false;
    while (!ended) {
      ended = Reap(child.pid, status, false);
      output.Pass();
      if (!ended && watch.Due()) {
        Stop(child.pid);
        output.Pass();
        break;
      }
      if (!ended) Pause();
    }
    if (ended) {
      std::string done, rc;
      if (!ReadWholeFile(drive + "/DONE", done)) {
        std::string last = LastLine(root + "/dosbox.log");
        return NotStarted("DOSBox (" + dosbox + ") ended without running it" +
                          (last.empty() ? std::string() : ": " + last));
      }
      outcome.kind = DosRunOutcome::Kind::Ended;
      // No exit code after a batch file that left by another way: the
      // command processor's own, 0.
      if (ReadWholeFile(drive + "/RC", rc) && !dosbox::ParseExitCode(rc, outcome.exitCode)) outcome.exitCode = 0;
      return outcome;
    }
  }
  if (watch.signal != 0) {
    outcome.kind = DosRunOutcome::Kind::Interrupted;
    outcome.signal = watch.signal;
  } else {
    outcome.kind = DosRunOutcome::Kind::TimedOut;
    outcome.timeLimit = limit;
    outcome.signal = SIGTERM;
  }
  return outcome;
}

bool IsInterruptKey(int signal) { return signal == SIGINT || signal == SIGQUIT; }

void EndBySignal(int signal) {
  sigset_t one;
  sigemptyset(&one);
  sigaddset(&one, signal);
  sigprocmask(SIG_UNBLOCK, &one, nullptr);
  // A handler of the program's own (one that cleans up) runs first.
  raise(signal);
  std::signal(signal, SIG_DFL);
  raise(signal);
  std::_Exit(128 + signal);
}

}  // namespace dos
