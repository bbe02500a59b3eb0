// Running DOSBox on a POSIX host: a private temporary folder (its drive), the
// files of the plan, DOSBox started without window or sound in a process
// group of its own, its output copied while it runs, and everything removed
// again on every way out. Every call of the system goes through common/'s
// host layer.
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

namespace dos {

namespace {

// How often, in milliseconds, the run looks at DOSBox, its output, the
// signals and the clock.
constexpr int kPollMilliseconds = 5;
// How long DOSBox gets to end after being asked to, before it is killed.
constexpr int kStopGraceMilliseconds = 2000;
// How long an open standard input may stay silent before it counts as ended.
constexpr double kInputIdleSeconds = 2.0;

bool ReadWholeFile(const std::string& path, std::string& bytes) {
  int handle = -1;
  bool regular = false;
  if (host::Open(path, host::Access::Read, handle, regular) != 0) return false;
  bytes.clear();
  char buffer[65536];
  for (;;) {
    size_t got = 0;
    if (host::ReadAt(handle, static_cast<int64_t>(bytes.size()), buffer, sizeof buffer, got) != 0 || got == 0)
      break;
    bytes.append(buffer, got);
  }
  host::Close(handle);
  return true;
}

bool WriteNewFile(const std::string& path, std::string_view bytes) {
  int handle = -1;
  bool regular = false;
  if (host::Open(path, host::Access::CreateNew, handle, regular) != 0) return false;
  const bool written = host::WriteAt(handle, 0, bytes.data(), bytes.size(), true) == 0;
  return host::Close(handle) == 0 && written;
}

// A private folder for a run, made under TMPDIR (else /tmp) for this user
// alone; "" with the reason when none can be made.
std::string MakeRunFolder(std::string& error) {
  std::string base;
  if (!host::GetEnvironment("TMPDIR", base) || base.empty()) base = "/tmp";
  while (base.size() > 1 && base.back() == '/') base.pop_back();
  return host::MakePrivateFolder(base, error);
}

// The private folder of one run, removed with all it holds when the run is
// over.
class TempFolder {
 public:
  TempFolder() { path_ = MakeRunFolder(error_); }
  ~TempFolder() {
    if (!path_.empty()) host::RemoveTree(path_);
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

// The DOSBox to use: DOSBOX (a path, or a name looked up along PATH), else
// the first of the known names on PATH.
bool FindDosbox(std::string& path, std::string& reason) {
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

// An absolute host path; the last component stays as it is (a link keeps
// its own name, which is the name DOS sees).
bool AbsolutePath(const std::string& path, std::string& absolute) {
  const size_t slash = path.rfind('/');
  const std::string directory = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
  const std::string last = slash == std::string::npos ? path : path.substr(slash + 1);
  if (!host::RealFolder(directory, absolute)) return false;
  if (absolute != "/") absolute += "/";
  absolute += last;
  return true;
}

std::vector<dosbox::Mount> MappedDrives() {
  std::vector<dosbox::Mount> drives;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    std::string value, folder;
    if (!host::GetEnvironment(std::string("DOS_DRIVE_") + letter, value) || value.empty()) continue;
    if (host::RealFolder(value, folder)) drives.push_back({letter, folder});
  }
  return drives;
}

// What ended the run early, if anything.
struct Watch {
  host::StopSignalsHeld& signals;
  double deadline;
  int signal = 0;
  bool timedOut = false;

  bool Due() {
    if (signal == 0) signal = signals.Take();
    if (signal == 0 && host::MonotonicSeconds() >= deadline) timedOut = true;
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
  return WriteNewFile(path, bytes);
}

// Copies the output file to standard output as DOSBox writes it. DOSBox
// makes the file longer (filled with zeros) before it writes the bytes
// there, so while it runs only the bytes up to the last one that is not
// zero are surely written; zeros after it wait for a byte behind them, or
// for the end, when the rest comes from the final file.
class OutputCopy {
 public:
  explicit OutputCopy(std::string path) : path_(std::move(path)) {}
  ~OutputCopy() {
    if (handle_ >= 0) host::Close(handle_);
  }
  OutputCopy(const OutputCopy&) = delete;
  OutputCopy& operator=(const OutputCopy&) = delete;
  // final: DOSBox has ended, the file is as it stays.
  void Pass(bool final) {
    bool regular = false;
    if (handle_ < 0 && host::Open(path_, host::Access::Read, handle_, regular) != 0) handle_ = -1;
    if (handle_ < 0) return;
    char buffer[65536];
    for (;;) {
      size_t got = 0;
      if (host::ReadAt(handle_, copied_, buffer, sizeof buffer, got) != 0 || got == 0) return;
      const std::string_view bytes(buffer, got);
      const size_t sure = final ? got : bytes.find_last_not_of('\0') + 1;  // npos + 1 is 0
      if (sure > 0) host::WriteStandard(1, bytes.substr(0, sure));
      copied_ += static_cast<int64_t>(sure);
      if (sure < got) return;
    }
  }

 private:
  std::string path_;
  int handle_ = -1;
  int64_t copied_ = 0;
};

// DOSBox's environment: ours, but with the dummy drivers (no window, no
// sound) and DOSBox's own settings files in the run's folder, not the
// user's.
std::vector<std::string> DosboxEnvironment(const std::string& folder) {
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

std::string LastLine(const std::string& path) {
  std::string text;
  if (!ReadWholeFile(path, text)) return {};
  size_t end = text.size();
  while (end > 0 && (text[end - 1] == '\n' || text[end - 1] == '\r' || text[end - 1] == ' ')) --end;
  const size_t start = text.find_last_of("\r\n", end == 0 ? 0 : end - 1);
  return text.substr(start == std::string::npos ? 0 : start + 1, end - (start == std::string::npos ? 0 : start + 1));
}

DosRunOutcome Failed(DosRunOutcome::Kind kind, std::string reason) {
  DosRunOutcome outcome;
  outcome.kind = kind;
  outcome.reason = std::move(reason);
  return outcome;
}

DosRunOutcome NotStarted(std::string reason) { return Failed(DosRunOutcome::Kind::NotStarted, std::move(reason)); }

// The host path of a DOS name that must be an existing file.
bool HostFile(std::string_view dosName, std::string& path) {
  const names::Resolved resolved = names::Resolve(dosName);
  if (resolved.kind != names::Resolved::Kind::Path || host::KindOf(resolved.path) != host::PathKind::File)
    return false;
  return AbsolutePath(resolved.path, path);
}

std::string UpperExtension(std::string_view name) {
  const size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || name.find_first_of("/\\:", dot) != std::string_view::npos) return {};
  return UpperCase(name.substr(dot));
}

// At most this many batch files run from copies in one run.
constexpr size_t kMostBatchFiles = 32;

// The copies of the batch file and of the batch files it names (CALL, or
// control passed on), and theirs, as far as they are found here, into the
// folder; false with the reason when one cannot be read or written.
bool CopyBatchFiles(const std::string& batch, const dosbox::Plan& plan, bool input, const std::string& folder,
                    std::string& failure) {
  struct File {
    std::string path, copyName, text;
  };
  std::vector<File> files = {{batch, plan.batchName, {}}};
  dosbox::BatchCopies copies;
  copies.tempDrive = plan.tempDrive;
  copies.input = input;
  for (size_t index = 0; index < files.size(); ++index) {
    if (!ReadWholeFile(files[index].path, files[index].text)) {
      failure = "the batch file " + files[index].copyName + " cannot be read";
      return false;
    }
    // A copy: files grows below.
    const std::string text = files[index].text.substr(0, files[index].text.find('\x1A'));
    for (size_t from = 0; from < text.size();) {
      const size_t end = std::min(text.find('\n', from), text.size());
      const std::string word = UpperCase(dosbox::BatchNamedBy(std::string_view(text).substr(from, end - from)));
      from = end + 1;
      if (word.empty()) continue;
      bool known = false;
      for (const auto& entry : copies.names) known = known || entry.first == word;
      std::string path;
      if (known || !HostFile(word.find('.') == std::string::npos ? word + ".BAT" : word, path)) continue;
      std::string copyName;
      bool nameTaken = false;
      for (const File& file : files) {
        if (file.path == path) copyName = file.copyName;
        nameTaken = nameTaken || file.copyName == UpperCase(path.substr(path.rfind('/') + 1));
      }
      if (copyName.empty()) {
        if (files.size() >= kMostBatchFiles) continue;
        copyName = nameTaken ? "QB" + std::to_string(files.size()) + ".BAT" : UpperCase(path.substr(path.rfind('/') + 1));
        files.push_back({path, copyName, {}});
      }
      copies.names.emplace_back(word, copyName);
    }
  }
  for (const File& file : files)
    if (!WriteNewFile(folder + file.copyName, dosbox::BatchCopy(file.text, copies))) {
      failure = "the temporary folder cannot be filled";
      return false;
    }
  return true;
}

}  // namespace

bool IsDosExecutable(std::string_view programFile) {
  const std::string extension = UpperExtension(programFile);
  if (extension != ".EXE" && extension != ".COM") return false;
  std::string path;
  if (!HostFile(programFile, path)) return false;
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

namespace {

// What a command needs before DOSBox runs it: the DOSBox, the request and
// its plan; when it cannot run, not ready, and the outcome.
struct Prepared {
  bool ready = false;
  DosRunOutcome failure;
  std::string dosbox;
  dosbox::Request request;
  dosbox::Plan plan;
};

Prepared Prepare(const DosCommand& command) {
  Prepared prepared;
  std::string reason;
  if (!FindDosbox(prepared.dosbox, reason)) {
    prepared.failure = Failed(DosRunOutcome::Kind::NotFound, reason);
    prepared.failure.noDosbox = true;
    return prepared;
  }
  dosbox::Request& request = prepared.request;
  request.mode = command.kind;
  request.tail = command.tail;
  if (!command.file.empty() && !HostFile(command.file, request.program)) {
    prepared.failure = Failed(DosRunOutcome::Kind::NotFound, "file not found");
    return prepared;
  }
  if (!host::CurrentFolder(request.currentDirectory)) {
    prepared.failure = NotStarted("the current folder cannot be named");
    return prepared;
  }
  request.drives = MappedDrives();
  // The search lists of DOS compilers and linkers, written as DOS names.
  for (const char* name : {"LIB", "INCLUDE"}) {
    std::string value;
    if (host::GetEnvironment(name, value) && !value.empty()) request.environment.push_back(name + ("=" + value));
  }
  prepared.plan = dosbox::MakePlan(request);
  if (!prepared.plan.failure.empty()) {
    prepared.failure = NotStarted(prepared.plan.failure);
    return prepared;
  }
  prepared.ready = true;
  return prepared;
}

// The command's own files on the temporary drive (its host folder drive):
// the standard input, the batch copies, CMD.BAT; input tells whether IN
// holds the standard input. False with the reason when they cannot be
// written; a run stopped meanwhile shows in the watch.
bool WriteCommandFiles(const dosbox::Request& request, const dosbox::Plan& plan, const std::string& drive,
                       Watch& watch, bool& input, std::string& failure) {
  failure = "the temporary folder cannot be filled";
  if (request.mode == DosCommandKind::Batch && host::MakeFolder(drive + "/B") != 0) return false;
  input = SaveStandardInput(drive + "/IN", watch);
  if (request.mode == DosCommandKind::Batch)
    return CopyBatchFiles(request.program, plan, input, drive + "/B/", failure);
  return !plan.batchName.empty() || WriteNewFile(drive + "/CMD.BAT", dosbox::CommandBatch(plan));
}

DosRunOutcome EndedEarly(const Watch& watch, int limit) {
  DosRunOutcome outcome;
  if (watch.signal != 0) {
    outcome.kind = DosRunOutcome::Kind::Interrupted;
    outcome.signal = watch.signal;
  } else {
    outcome.kind = DosRunOutcome::Kind::TimedOut;
    outcome.timeLimit = limit;
    outcome.signal = host::TerminationSignal();
  }
  return outcome;
}

DosRunOutcome DosboxEnded(const std::string& dosbox, const host::Background& child, const std::string& log) {
  const std::string last = LastLine(log);
  const std::string how =
      child.byCode ? "with exit code " + std::to_string(child.code) : "by signal " + std::to_string(child.code);
  return Failed(DosRunOutcome::Kind::DosboxFailed, "DOSBox (" + dosbox + ") ended " + how +
                                                       " before the command was done" +
                                                       (last.empty() ? std::string() : ": " + last));
}

// The exit code written into RC; a batch file that left by another way has
// none: the command processor's own, 0.
int ExitCodeIn(const std::string& path) {
  std::string rc;
  int code = 0;
  if (ReadWholeFile(path, rc) && !dosbox::ParseExitCode(rc, code)) code = 0;
  return code;
}

}  // namespace

DosRunOutcome RunInDosbox(const DosCommand& command) {
  const Prepared prepared = Prepare(command);
  if (!prepared.ready) return prepared.failure;
  const std::string& dosbox = prepared.dosbox;
  const dosbox::Request& request = prepared.request;
  const dosbox::Plan& plan = prepared.plan;
  DosRunOutcome outcome;

  const int limit = TimeLimitSeconds();
  // Declared in this order, the folder is gone before held signals arrive.
  host::StopSignalsHeld signals;
  TempFolder folder;
  if (folder.path().empty()) return NotStarted("no temporary folder can be made: " + folder.error());
  if (folder.path().find_first_of("\"\r\n") != std::string::npos)
    return NotStarted("TMPDIR names a folder that DOSBox cannot mount");
  Watch watch{signals, host::MonotonicSeconds() + limit};
  const std::string& root = folder.path();
  const std::string drive = root + "/drive";
  if (host::MakeFolder(drive) != 0 || host::MakeFolder(root + "/home") != 0)
    return NotStarted("the temporary folder cannot be filled");
  bool input = false;
  std::string failure;
  if (!WriteCommandFiles(request, plan, drive, watch, input, failure)) return NotStarted(failure);
  if (!WriteNewFile(root + "/dosbox.conf", dosbox::Configuration(plan, drive)) ||
      !WriteNewFile(drive + "/RUN.BAT", dosbox::OuterBatch(plan, input)))
    return NotStarted("the temporary folder cannot be filled");

  if (!watch.Due()) {
    host::Background child;
    if (!host::StartBackground(dosbox, {"-conf", root + "/dosbox.conf"}, DosboxEnvironment(root),
                               root + "/dosbox.log", child, failure))
      return Failed(DosRunOutcome::Kind::DosboxFailed, "DOSBox (" + dosbox + ") cannot be started: " + failure);
    OutputCopy output(drive + "/OUT");
    bool ended = false;
    while (!ended) {
      ended = host::Ended(child, false);
      output.Pass(ended);
      if (!ended && watch.Due()) {
        host::Stop(child, kStopGraceMilliseconds);
        output.Pass(true);
        break;
      }
      if (!ended) host::Pause(kPollMilliseconds);
    }
    if (ended) {
      std::string done;
      if (!ReadWholeFile(drive + "/DONE", done)) return DosboxEnded(dosbox, child, root + "/dosbox.log");
      outcome.kind = DosRunOutcome::Kind::Ended;
      outcome.exitCode = ExitCodeIn(drive + "/RC");
      return outcome;
    }
  }
  return EndedEarly(watch, limit);
}

namespace {

// The DOSBox of this program's run, between its commands: started for the
// first, stopped, its folder removed, when the program ends, when a
// command cannot run in it, or when one fails, runs out of time or is
// interrupted there.
class SharedDosbox {
 public:
  SharedDosbox() = default;
  ~SharedDosbox() { Close(); }
  SharedDosbox(const SharedDosbox&) = delete;
  SharedDosbox& operator=(const SharedDosbox&) = delete;

  bool Open() const { return !root_.empty(); }
  // It has what the plan needs: the same DOSBox, every drive of the plan
  // (others do not matter), the same temporary drive and variables.
  bool Fits(const std::string& dosbox, const dosbox::Plan& plan) {
    if (!Open() || host::Ended(child_, false) || dosbox != dosbox_ || plan.tempDrive != tempDrive_ ||
        plan.environment != environment_)
      return false;
    return std::all_of(plan.mounts.begin(), plan.mounts.end(), [this](const dosbox::Mount& wanted) {
      return std::any_of(mounts_.begin(), mounts_.end(), [&](const dosbox::Mount& m) {
        return m.letter == wanted.letter && m.directory == wanted.directory;
      });
    });
  }
  // A new private folder with its settings and driver, for the plan's
  // drives; DOSBox starts with Start, once the first command's files are in
  // place. "" or why not.
  std::string Prepare(const std::string& dosbox, const dosbox::Plan& plan) {
    Close();
    std::string error;
    root_ = MakeRunFolder(error);
    if (root_.empty()) return "no temporary folder can be made: " + error;
    if (root_.find_first_of("\"\r\n") != std::string::npos) {
      Close();
      return "TMPDIR names a folder that DOSBox cannot mount";
    }
    dosbox_ = dosbox;
    mounts_ = plan.mounts;
    tempDrive_ = plan.tempDrive;
    environment_ = plan.environment;
    fixes_.clear();
    started_ = false;
    if (host::MakeFolder(Drive()) != 0 || host::MakeFolder(root_ + "/home") != 0 ||
        !WriteNewFile(root_ + "/dosbox.conf", dosbox::Configuration(plan, Drive(), "DRIVER.BAT")) ||
        !WriteNewFile(Drive() + "/DRIVER.BAT", dosbox::DriverBatch(tempDrive_))) {
      Close();
      return "the temporary folder cannot be filled";
    }
    return {};
  }
  // "" or why DOSBox cannot be started.
  std::string Start() {
    if (started_) return {};
    std::string failure;
    if (!host::StartBackground(dosbox_, {"-conf", root_ + "/dosbox.conf"}, DosboxEnvironment(root_),
                               root_ + "/dosbox.log", child_, failure)) {
      Close();
      return failure;
    }
    started_ = true;
    Watch();
    return {};
  }
  void StopDosbox() {
    if (started_) host::Stop(child_, kStopGraceMilliseconds);
    started_ = false;
  }
  // Stops DOSBox and removes the folder.
  void Close() {
    StopDosbox();
    if (!root_.empty()) host::RemoveTree(root_);
    root_.clear();
  }
  // What the last command left behind is removed, and what it changed in
  // the environment is noted, to be put back by the next.
  void Tidy() {
    std::string base, now;
    if (ReadWholeFile(Drive() + "/BASE", base) && ReadWholeFile(Drive() + "/ENV", now))
      fixes_ = dosbox::EnvironmentFixes(base, now);
    for (const char* name : {"IN", "OUT", "RC", "ENV", "JOB.BAT", "CMD.BAT", "DONE"}) host::Unlink(Drive() + "/" + name);
    host::RemoveTree(Drive() + "/B");
  }
  std::string Drive() const { return root_ + "/drive"; }
  std::string Log() const { return root_ + "/dosbox.log"; }
  const std::vector<dosbox::Mount>& Mounts() const { return mounts_; }
  const std::vector<std::string>& Fixes() const { return fixes_; }
  host::Background& Child() { return child_; }

 private:
  // Should this program die between commands (a signal while it runs a
  // host program, or SIGKILL), DOSBox dies with it, and a watcher of its own
  // (a shell's child, so not killed with it) removes the folder, unless this
  // program has removed it itself. A run without one only loses that.
  void Watch() {
    static constexpr const char* kWatcher =
        "(trap '' INT QUIT TERM HUP; while kill -0 \"$PPID\" 2>/dev/null; do [ -d \"$1\" ] || exit 0; "
        "sleep 0.1 2>/dev/null || sleep 1; done; rm -rf -- \"$1\") </dev/null >/dev/null 2>&1 &";
    host::Background shell;
    std::string failure;
    if (host::StartBackground(std::string(host::kPosixShell), {"-c", kWatcher, "sh", root_}, host::Environment(),
                              root_ + "/watcher.log", shell, failure))
      host::Ended(shell, true);
  }

  std::string root_, dosbox_;
  std::vector<dosbox::Mount> mounts_;
  char tempDrive_ = 'Y';
  std::vector<std::string> environment_, fixes_;
  host::Background child_;
  bool started_ = false;
};

// Destroyed as the program ends normally (exit), which stops DOSBox.
SharedDosbox& TheSharedDosbox() {
  static SharedDosbox shared;
  return shared;
}

bool OnePerCommand() {
  std::string value;
  return host::GetEnvironment("DOSRUN_ONE_PER_COMMAND", value) && value == "1";
}

}  // namespace

DosRunOutcome RunInSharedDosbox(const DosCommand& command) {
  if (OnePerCommand()) return RunInDosbox(command);
  const Prepared prepared = Prepare(command);
  if (!prepared.ready) return prepared.failure;
  const std::string& dosbox = prepared.dosbox;
  const dosbox::Request& request = prepared.request;
  const dosbox::Plan& plan = prepared.plan;
  DosRunOutcome outcome;

  const int limit = TimeLimitSeconds();
  host::StopSignalsHeld signals;
  Watch watch{signals, host::MonotonicSeconds() + limit};
  SharedDosbox& shared = TheSharedDosbox();
  if (!shared.Fits(dosbox, plan))
    if (const std::string failure = shared.Prepare(dosbox, plan); !failure.empty()) return NotStarted(failure);
  const std::string drive = shared.Drive();
  bool input = false;
  std::string failure;
  const bool written = WriteCommandFiles(request, plan, drive, watch, input, failure) &&
                       WriteNewFile(drive + "/JOB.BAT", dosbox::JobBatch(plan, shared.Mounts(), input, shared.Fixes()));
  if (!written || watch.Due()) {
    shared.Close();
    return written ? EndedEarly(watch, limit) : NotStarted(failure);
  }
  // GO last: DOSBox takes the command once every file of it is there.
  if (!WriteNewFile(drive + "/GO", "")) {
    shared.Close();
    return NotStarted("the temporary folder cannot be filled");
  }
  if (failure = shared.Start(); !failure.empty())
    return Failed(DosRunOutcome::Kind::DosboxFailed, "DOSBox (" + dosbox + ") cannot be started: " + failure);

  OutputCopy output(drive + "/OUT");
  for (;;) {
    const bool done = host::KindOf(drive + "/DONE") == host::PathKind::File;
    const bool ended = !done && host::Ended(shared.Child(), false);
    output.Pass(done || ended);
    if (done) break;
    if (ended) {
      outcome = DosboxEnded(dosbox, shared.Child(), shared.Log());
      shared.Close();
      return outcome;
    }
    if (watch.Due()) {
      shared.StopDosbox();
      output.Pass(true);
      shared.Close();
      return EndedEarly(watch, limit);
    }
    host::Pause(kPollMilliseconds);
  }
  outcome.kind = DosRunOutcome::Kind::Ended;
  outcome.exitCode = ExitCodeIn(drive + "/RC");
  shared.Tidy();
  return outcome;
}

}  // namespace dos
