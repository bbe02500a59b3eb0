// The parts of a run in DOSBox that are the same on every host, over the
// host layer: the run's small files, the time limit, the watch for its end,
// the copy of DOSBox's output, the batch files copied for it. Internal to
// the DOSBox runner.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>
#include <string_view>

#include "common/host.h"
#include "dosbox/dosbox.h"
#include "dosbox/dosbox_plan.h"

namespace dos::dosbox {

// How often, in milliseconds, a run looks at DOSBox, its output, the
// signals and the clock.
inline constexpr int kPollMilliseconds = 5;

bool ReadWholeFile(const std::string& path, std::string& bytes);
// A file that was not there, with the bytes.
bool WriteNewFile(const std::string& path, std::string_view bytes);
// DOSRUN_TIMEOUT's seconds, else kDefaultDosTimeLimit.
int TimeLimitSeconds();
// The last line of a text file that is not blank ("" when none).
std::string LastLine(const std::string& path);
DosRunOutcome Failed(DosRunOutcome::Kind kind, std::string reason);
DosRunOutcome NotStarted(std::string reason);
// The last component of a host path.
std::string LastComponent(const std::string& path);

// An absolute host path; the last component stays as it is (a link keeps
// its own name, which is the name DOS sees). Each host has its own.
bool AbsolutePath(const std::string& path, std::string& absolute);
// The host path of a DOS name that must be an existing file; false when
// there is none.
bool HostFile(std::string_view dosName, std::string& path);

// What each host's launcher has of its own.
// A private folder for a run, made under the host's folder for temporary
// files for this user alone; "" with the reason when none can be made.
std::string MakeRunFolder(std::string& error);
// The variable that names that folder, for the messages that name it.
const char* TemporaryVariable();
// The DOSBox to use; false with the reason in words when there is none.
bool FindDosbox(std::string& path, std::string& reason);
// An absolute host path as the plan takes it ("" stays ""), and a folder of
// the plan as DOSBox's MOUNT takes it.
std::string PlanPathOf(const std::string& hostPath);
std::string MountPathOf(const std::string& planFolder);
// Standard input, unless it is a terminal, saved whole into the new file;
// false (and nothing saved) when it is a terminal or the run was stopped
// meanwhile (which shows in the watch).
struct Watch;
bool SaveStandardInput(const std::string& path, Watch& watch);
// DOSBox's arguments for its settings file, and its environment, with its
// own files in the run's folder where the host lets it.
std::vector<std::string> DosboxArguments(const std::string& settings);
std::vector<std::string> DosboxEnvironment(const std::string& folder);
// How long DOSBox gets to end after being asked to, before it is killed.
int StopGraceMilliseconds();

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
  void Pass(bool final);

 private:
  std::string path_;
  int handle_ = -1;
  int64_t copied_ = 0;
};

// The host path of a DOS name that must be an existing file; false when
// there is none.
using HostFileOf = bool (*)(std::string_view dosName, std::string& path);
// The copies of the batch file and of the batch files it names (CALL, or
// control passed on), and theirs, as far as they are found here, into the
// folder (a path ending in the host's separator); false with the reason
// when one cannot be read or written.
bool CopyBatchFiles(const std::string& batch, const Plan& plan, bool input, const std::string& folder,
                    HostFileOf hostFile, std::string& failure);

// The run stopped by a signal or the time limit, as the watch saw it.
DosRunOutcome EndedEarly(const Watch& watch, int limit);
// DOSBox ended before the command was done, with the last line of its log.
DosRunOutcome DosboxEnded(const std::string& dosbox, const host::Background& child, const std::string& log);
// The exit code written into the file; a batch file that left by another
// way has none: the command processor's own, 0.
int ExitCodeIn(const std::string& path);

// Starts DOSBox with the arguments and environment, its messages in the
// log, copies its output (OUT in the temporary drive's folder) while it
// runs, and waits for its end, the time limit or a stop signal, when DOSBox
// is stopped (graceMilliseconds to end after being asked). Ended, with the
// exit code from RC, when the run's DONE mark is there.
DosRunOutcome RunDosbox(const std::string& dosbox, const std::vector<std::string>& arguments,
                        const std::vector<std::string>& environment, const std::string& log,
                        const std::string& drive, Watch& watch, int limit, int graceMilliseconds);

}  // namespace dos::dosbox
