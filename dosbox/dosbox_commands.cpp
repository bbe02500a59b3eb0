// A DOS command in DOSBox, the same on every host: worked out into a plan,
// its files written into a private folder, then run in a DOSBox of its own,
// or as a job of the DOSBox that this program's run keeps for all its DOS
// commands. What differs between hosts (which DOSBox, how paths are
// written, how standard input is taken) is in the host's launcher.
//
// Offers: RunInDosbox, RunInSharedDosbox.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/host.h"
#include "dosbox/dosbox.h"
#include "dosbox/dosbox_plan.h"
#include "dosbox/dosbox_run.h"

namespace dos {

namespace {

using dosbox::Failed;
using dosbox::NotStarted;
using dosbox::ReadWholeFile;
using dosbox::WriteNewFile;

// A host path inside a run's folder.
std::string In(const std::string& folder, const char* name) { return folder + host::kDirectorySeparator + name; }

// The DOS_DRIVE_X folders that exist, as the plan takes them.
std::vector<dosbox::Mount> MappedDrives() {
  std::vector<dosbox::Mount> drives;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    std::string value, folder;
    if (!host::GetEnvironment(std::string("DOS_DRIVE_") + letter, value) || value.empty()) continue;
    if (host::RealFolder(value, folder)) drives.push_back({letter, dosbox::PlanPathOf(folder)});
  }
  return drives;
}

// What a command needs before DOSBox runs it: the DOSBox, the request and
// its plan; when it cannot run, not ready, and the outcome.
struct Prepared {
  bool ready = false;
  DosRunOutcome failure;
  std::string dosbox;
  std::string program;  // the host path of the program or batch file, if any
  dosbox::Request request;
  dosbox::Plan plan;
};

Prepared Prepare(const DosCommand& command) {
  Prepared prepared;
  std::string reason;
  if (!dosbox::FindDosbox(prepared.dosbox, reason)) {
    prepared.failure = Failed(DosRunOutcome::Kind::NotFound, reason);
    prepared.failure.noDosbox = true;
    return prepared;
  }
  dosbox::Request& request = prepared.request;
  request.mode = command.kind;
  request.tail = command.tail;
  if (!command.file.empty() && !dosbox::HostFile(command.file, prepared.program)) {
    prepared.failure = Failed(DosRunOutcome::Kind::NotFound, "file not found");
    return prepared;
  }
  std::string current;
  if (!host::CurrentFolder(current)) {
    prepared.failure = NotStarted("the current folder cannot be named");
    return prepared;
  }
  request.program = dosbox::PlanPathOf(prepared.program);
  request.currentDirectory = dosbox::PlanPathOf(current);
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
  for (dosbox::Mount& mount : prepared.plan.mounts) mount.directory = dosbox::MountPathOf(mount.directory);
  prepared.ready = true;
  return prepared;
}

// A new private folder for a run, with its drive and DOSBox's home; "" or
// why not.
std::string MakeRunFolder(dosbox::TempFolder& folder) {
  if (folder.path().empty()) return "no temporary folder can be made: " + folder.error();
  if (folder.path().find_first_of("\"\r\n") != std::string::npos)
    return std::string(dosbox::TemporaryVariable()) + " names a folder that DOSBox cannot mount";
  if (host::MakeFolder(In(folder.path(), "drive")) != 0 || host::MakeFolder(In(folder.path(), "home")) != 0)
    return "the temporary folder cannot be filled";
  return {};
}

// The command's own files on the temporary drive (its host folder drive):
// the standard input, the batch copies, CMD.BAT; input tells whether IN
// holds the standard input. False with the reason when they cannot be
// written; a run stopped meanwhile shows in the watch.
bool WriteCommandFiles(const Prepared& prepared, const std::string& drive, dosbox::Watch& watch, bool& input,
                       std::string& failure) {
  const dosbox::Plan& plan = prepared.plan;
  const bool batch = prepared.request.mode == DosCommandKind::Batch;
  failure = "the temporary folder cannot be filled";
  if (batch && host::MakeFolder(In(drive, "B")) != 0) return false;
  input = dosbox::SaveStandardInput(In(drive, "IN"), watch);
  if (batch)
    return dosbox::CopyBatchFiles(prepared.program, plan, input, In(drive, "B") + host::kDirectorySeparator,
                                  dosbox::HostFile, failure);
  return !plan.batchName.empty() || WriteNewFile(In(drive, "CMD.BAT"), dosbox::CommandBatch(plan));
}

// The command in a DOSBox of its own, in a folder of its own.
DosRunOutcome RunAlone(const Prepared& prepared, dosbox::Watch& watch, int limit) {
  const dosbox::Plan& plan = prepared.plan;
  // Made after the signals are held, the folder is gone before they arrive.
  dosbox::TempFolder folder;
  if (const std::string failure = MakeRunFolder(folder); !failure.empty()) return NotStarted(failure);
  const std::string& root = folder.path();
  const std::string drive = In(root, "drive");
  bool input = false;
  std::string failure;
  if (!WriteCommandFiles(prepared, drive, watch, input, failure)) return NotStarted(failure);
  if (!WriteNewFile(In(root, "dosbox.conf"), dosbox::Configuration(plan, drive)) ||
      !WriteNewFile(In(drive, "RUN.BAT"), dosbox::OuterBatch(plan, input)))
    return NotStarted("the temporary folder cannot be filled");
  return dosbox::RunDosbox(prepared.dosbox, dosbox::DosboxArguments(In(root, "dosbox.conf")),
                           dosbox::DosboxEnvironment(root), In(root, "dosbox.log"), drive, watch, limit,
                           dosbox::StopGraceMilliseconds());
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

  bool Open() const { return folder_ != nullptr; }
  // It has what the plan needs: the same DOSBox, every drive of the plan
  // (others do not matter), the same temporary drive and variables.
  bool Fits(const std::string& dosbox, const dosbox::Plan& plan) {
    if (!Open() || (started_ && host::Ended(child_, false)) || dosbox != dosbox_ || plan.tempDrive != tempDrive_ ||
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
    folder_ = std::make_unique<dosbox::TempFolder>();
    if (const std::string failure = MakeRunFolder(*folder_); !failure.empty()) {
      Close();
      return failure;
    }
    dosbox_ = dosbox;
    mounts_ = plan.mounts;
    tempDrive_ = plan.tempDrive;
    environment_ = plan.environment;
    fixes_.clear();
    if (!WriteNewFile(Settings(), dosbox::Configuration(plan, Drive(), "DRIVER.BAT")) ||
        !WriteNewFile(In(Drive(), "DRIVER.BAT"), dosbox::DriverBatch(tempDrive_))) {
      Close();
      return "the temporary folder cannot be filled";
    }
    return {};
  }
  // "" or why DOSBox cannot be started.
  std::string Start() {
    if (started_) return {};
    std::string failure;
    if (!host::StartBackground(dosbox_, dosbox::DosboxArguments(Settings()), dosbox::DosboxEnvironment(Root()),
                               Log(), child_, failure)) {
      Close();
      return failure;
    }
    started_ = true;
    host::TieToProgram(child_, Root());
    return {};
  }
  void StopDosbox() {
    if (!started_) return;
    // Untied first: a handler that ends the program meanwhile (on another
    // thread, on Windows) then leaves this DOSBox to this one alone.
    host::UntieFromProgram(Root());
    host::Stop(child_, dosbox::StopGraceMilliseconds());
    started_ = false;
  }
  // Stops DOSBox and removes the folder.
  void Close() {
    StopDosbox();
    folder_.reset();
  }
  // What the last command left behind is removed, and what it changed in
  // the environment is noted, to be put back by the next.
  void Tidy() {
    std::string base, now;
    if (ReadWholeFile(In(Drive(), "BASE"), base) && ReadWholeFile(In(Drive(), "ENV"), now))
      fixes_ = dosbox::EnvironmentFixes(base, now);
    for (const char* name : {"IN", "OUT", "RC", "ENV", "JOB.BAT", "CMD.BAT", "DONE"}) host::Unlink(In(Drive(), name));
    host::RemoveTree(In(Drive(), "B"));
  }
  const std::string& Root() const { return folder_->path(); }
  std::string Drive() const { return In(Root(), "drive"); }
  std::string Settings() const { return In(Root(), "dosbox.conf"); }
  std::string Log() const { return In(Root(), "dosbox.log"); }
  const std::vector<dosbox::Mount>& Mounts() const { return mounts_; }
  const std::vector<std::string>& Fixes() const { return fixes_; }
  host::Background& Child() { return child_; }

 private:
  std::unique_ptr<dosbox::TempFolder> folder_;
  std::string dosbox_;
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
  const dosbox::Plan& plan = prepared.plan;
  SharedDosbox& shared = TheSharedDosbox();
  if (!shared.Fits(dosbox, plan))
    if (const std::string failure = shared.Prepare(dosbox, plan); !failure.empty()) return NotStarted(failure);
  const std::string drive = shared.Drive();
  bool input = false;
  std::string failure;
  const bool written =
      WriteCommandFiles(prepared, drive, watch, input, failure) &&
      WriteNewFile(In(drive, "JOB.BAT"), dosbox::JobBatch(plan, shared.Mounts(), input, shared.Fixes()));
  if (!written || watch.Due()) {
    shared.Close();
    return written ? dosbox::EndedEarly(watch, limit) : NotStarted(failure);
  }
  // GO last: DOSBox takes the command once every file of it is there.
  if (!WriteNewFile(In(drive, "GO"), "")) {
    shared.Close();
    return NotStarted("the temporary folder cannot be filled");
  }
  if (failure = shared.Start(); !failure.empty())
    return Failed(DosRunOutcome::Kind::DosboxFailed, "DOSBox (" + dosbox + ") cannot be started: " + failure);

  enum class End { Done, DosboxEnded, Stopped } end;
  {
    // Closed before anything is removed: Windows keeps the name of a file
    // that is still open, and the folder that holds it.
    dosbox::OutputCopy output(In(drive, "OUT"));
    for (;;) {
      const bool done = host::KindOf(In(drive, "DONE")) == host::PathKind::File;
      const bool ended = !done && host::Ended(shared.Child(), false);
      output.Pass(done || ended);
      if (done || ended) {
        end = done ? End::Done : End::DosboxEnded;
        break;
      }
      if (watch.Due()) {
        shared.StopDosbox();
        output.Pass(true);
        end = End::Stopped;
        break;
      }
      host::Pause(dosbox::kPollMilliseconds);
    }
  }
  if (end != End::Done) {
    const DosRunOutcome outcome = end == End::Stopped ? dosbox::EndedEarly(watch, limit)
                                                      : dosbox::DosboxEnded(dosbox, shared.Child(), shared.Log());
    shared.Close();
    return outcome;
  }
  DosRunOutcome outcome;
  outcome.kind = DosRunOutcome::Kind::Ended;
  outcome.exitCode = dosbox::ExitCodeIn(In(drive, "RC"));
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
