// Running DOSBox on a POSIX host: a private temporary folder (its drive), the
// files of the plan, DOSBox started without window or sound in a process
// group of its own, its output copied while it runs, and everything removed
// again on every way out. Every call of the system goes through common/'s
// host layer.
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

namespace {

using dosbox::Failed;
using dosbox::NotStarted;
using dosbox::ReadWholeFile;
using dosbox::WriteNewFile;

// How long DOSBox gets to end after being asked to, before it is killed.
constexpr int kStopGraceMilliseconds = 2000;
// How long an open standard input may stay silent before it counts as ended.
constexpr double kInputIdleSeconds = 2.0;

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

std::vector<dosbox::Mount> MappedDrives() {
  std::vector<dosbox::Mount> drives;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    std::string value, folder;
    if (!host::GetEnvironment(std::string("DOS_DRIVE_") + letter, value) || value.empty()) continue;
    if (host::RealFolder(value, folder)) drives.push_back({letter, folder});
  }
  return drives;
}

// Standard input, unless it is a terminal, saved whole into the file; false
// (and nothing saved) when it is a terminal or the run was stopped meanwhile.
// A pipe that stays open without a byte for kInputIdleSeconds counts as
// ended, so that a caller's idle channel (ssh without -n, say) does not hold
// every run until its time limit.
bool SaveStandardInput(const std::string& path, dosbox::Watch& watch) {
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

std::string UpperExtension(std::string_view name) {
  const size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || name.find_first_of("/\\:", dot) != std::string_view::npos) return {};
  return UpperCase(name.substr(dot));
}

}  // namespace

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
  if (!command.file.empty() && !dosbox::HostFile(command.file, request.program)) {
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
                       dosbox::Watch& watch, bool& input, std::string& failure) {
  failure = "the temporary folder cannot be filled";
  if (request.mode == DosCommandKind::Batch && host::MakeFolder(drive + "/B") != 0) return false;
  input = SaveStandardInput(drive + "/IN", watch);
  if (request.mode == DosCommandKind::Batch)
    return dosbox::CopyBatchFiles(request.program, plan, input, drive + "/B/", dosbox::HostFile, failure);
  return !plan.batchName.empty() || WriteNewFile(drive + "/CMD.BAT", dosbox::CommandBatch(plan));
}

// The command in a DOSBox of its own, in a folder of its own.
DosRunOutcome RunAlone(const Prepared& prepared, dosbox::Watch& watch, int limit) {
  const dosbox::Request& request = prepared.request;
  const dosbox::Plan& plan = prepared.plan;
  // Made after the signals are held, the folder is gone before they arrive.
  dosbox::TempFolder folder;
  if (folder.path().empty()) return NotStarted("no temporary folder can be made: " + folder.error());
  if (folder.path().find_first_of("\"\r\n") != std::string::npos)
    return NotStarted("TMPDIR names a folder that DOSBox cannot mount");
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
  return dosbox::RunDosbox(prepared.dosbox, {"-conf", root + "/dosbox.conf"}, DosboxEnvironment(root),
                           root + "/dosbox.log", drive, watch, limit, kStopGraceMilliseconds);
}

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
    root_ = dosbox::MakeRunFolder(error);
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

// The command in the shared DOSBox, which is started for it when it has
// none that fits.
DosRunOutcome RunShared(const Prepared& prepared, dosbox::Watch& watch, int limit) {
  const std::string& dosbox = prepared.dosbox;
  const dosbox::Request& request = prepared.request;
  const dosbox::Plan& plan = prepared.plan;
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
    return written ? dosbox::EndedEarly(watch, limit) : NotStarted(failure);
  }
  // GO last: DOSBox takes the command once every file of it is there.
  if (!WriteNewFile(drive + "/GO", "")) {
    shared.Close();
    return NotStarted("the temporary folder cannot be filled");
  }
  if (failure = shared.Start(); !failure.empty())
    return Failed(DosRunOutcome::Kind::DosboxFailed, "DOSBox (" + dosbox + ") cannot be started: " + failure);

  dosbox::OutputCopy output(drive + "/OUT");
  for (;;) {
    const bool done = host::KindOf(drive + "/DONE") == host::PathKind::File;
    const bool ended = !done && host::Ended(shared.Child(), false);
    output.Pass(done || ended);
    if (done) break;
    if (ended) {
      const DosRunOutcome outcome = dosbox::DosboxEnded(dosbox, shared.Child(), shared.Log());
      shared.Close();
      return outcome;
    }
    if (watch.Due()) {
      shared.StopDosbox();
      output.Pass(true);
      shared.Close();
      return dosbox::EndedEarly(watch, limit);
    }
    host::Pause(dosbox::kPollMilliseconds);
  }
  DosRunOutcome outcome;
  outcome.kind = DosRunOutcome::Kind::Ended;
  outcome.exitCode = dosbox::ExitCodeIn(drive + "/RC");
  shared.Tidy();
  return outcome;
}

// The command alone or in the shared DOSBox, with its time limit, and the
// stop signals held while it runs.
DosRunOutcome Run(const DosCommand& command, bool inShared) {
  const Prepared prepared = Prepare(command);
  if (!prepared.ready) return prepared.failure;
  const int limit = dosbox::TimeLimitSeconds();
  host::StopSignalsHeld signals;
  dosbox::Watch watch{signals, host::MonotonicSeconds() + limit};
  return inShared ? RunShared(prepared, watch, limit) : RunAlone(prepared, watch, limit);
}

}  // namespace

DosRunOutcome RunInDosbox(const DosCommand& command) { return Run(command, false); }

DosRunOutcome RunInSharedDosbox(const DosCommand& command) { return Run(command, !OnePerCommand()); }

}  // namespace dos
