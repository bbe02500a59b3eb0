// Offers: ReadWholeFile, WriteNewFile, TimeLimitSeconds, LastLine, Failed,
// NotStarted, LastComponent, HostFile, OutputCopy, CopyBatchFiles,
// EndedEarly, DosboxEnded, ExitCodeIn, RunDosbox.
#include "dosbox/dosbox_run.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <vector>

#include "common/dos_names.h"
#include "common/text.h"

namespace dos::dosbox {

namespace {

// At most this many batch files run from copies in one run.
constexpr size_t kMostBatchFiles = 32;

// Two host paths name one file as the host compares names.
bool SamePath(const std::string& first, const std::string& second) {
  return host::kFileSystemIgnoresCase ? UpperCase(first) == UpperCase(second) : first == second;
}

}  // namespace

// The result tells only whether the file could be opened: a read error later ends the loop as the
// end of the file does, and what was read until then is kept. If opening fails, bytes keeps its
// old content.
bool ReadWholeFile(const std::string& path, std::string& bytes) {
  int handle = -1;
  bool regular = false;
  if (host::Open(path, host::Access::Read, handle, regular) != 0) return false;
  bytes.clear();
  char buffer[65536];
  for (;;) {
    size_t got = 0;
    // The count of bytes gathered so far is also the offset of the next read, so no separate
    // position is kept.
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
  // Close comes first in the condition so that the handle is released even after a failed write;
  // its own failure counts as a failed write too.
  return host::Close(handle) == 0 && written;
}

int TimeLimitSeconds() {
  std::string value;
  if (!host::GetEnvironment("DOSRUN_TIMEOUT", value)) return kDefaultDosTimeLimit;
  char* end = nullptr;
  const long seconds = std::strtol(value.c_str(), &end, 10);
  // The whole value must be a positive number: "90" gives 90, while "90s", "0", "-5" and an empty
  // value give the default. A number too large for long comes back from strtol as LONG_MAX and is
  // cut by the next line.
  if (end == value.c_str() || *end != '\0' || seconds <= 0) return kDefaultDosTimeLimit;
  return seconds > INT_MAX / 2 ? INT_MAX / 2 : static_cast<int>(seconds);
}

std::string LastLine(const std::string& path) {
  std::string text;
  if (!ReadWholeFile(path, text)) return {};
  size_t end = text.size();
  while (end > 0 && (text[end - 1] == '\n' || text[end - 1] == '\r' || text[end - 1] == ' ')) --end;
  // For "a\r\nb\r\n" end is 4 by now, the search from 3 finds the line feed at 2, and the result
  // is the one character at 3, "b".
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

std::string LastComponent(const std::string& path) {
  // On Windows "/" parts names too, and a drive's "X:" comes before them.
  return path.substr(path.find_last_of(host::kDirectorySeparator == '\\' ? "\\/:" : "/") + 1);
}

bool HostFile(std::string_view dosName, std::string& path) {
  const names::Resolved resolved = names::Resolve(dosName);
  if (resolved.kind != names::Resolved::Kind::Path || host::KindOf(resolved.path) != host::PathKind::File)
    return false;
  return AbsolutePath(resolved.path, path);
}

// Works through a list that grows while it is read: each batch file found in a line is appended
// and later scanned itself. Nothing is written until the scan is over, because every copy is made
// with the full table of names. The folder must end with a separator, since the copies' names are
// appended to it directly.
bool CopyBatchFiles(const std::string& batch, const Plan& plan, bool input, const std::string& folder,
                    HostFileOf hostFile, std::string& failure) {
  struct File {
    std::string path, copyName, text;
  };
  std::vector<File> files = {{batch, plan.batchName, {}}};
  BatchCopies copies;
  copies.tempDrive = plan.tempDrive;
  copies.input = input;
  for (size_t index = 0; index < files.size(); ++index) {
    if (!ReadWholeFile(files[index].path, files[index].text)) {
      failure = "the batch file " + files[index].copyName + " cannot be read";
      return false;
    }
    // A copy: files grows below.
    const std::string text = files[index].text.substr(0, files[index].text.find('\x1A'));
    // Text from the first Ctrl-Z on is not scanned, as the copy ends there too. A last line
    // without a line feed ends at text.size().
    for (size_t from = 0; from < text.size();) {
      const size_t end = std::min(text.find('\n', from), text.size());
      const std::string word = UpperCase(BatchNamedBy(std::string_view(text).substr(from, end - from)));
      from = end + 1;
      if (word.empty()) continue;
      bool known = false;
      for (const auto& entry : copies.names) known = known || entry.first == word;
      std::string path;
      // The table keeps the word as the line has it, in upper case: SUB is looked up as SUB.BAT
      // but entered as SUB. A line with SUB.BAT adds a second entry, which leads to the same copy.
      if (known || !hostFile(word.find('.') == std::string::npos ? word + ".BAT" : word, path)) continue;
      std::string copyName;
      bool nameTaken = false;
      for (const File& file : files) {
        // A file already in the list keeps its one copy, so batch files that call each other do
        // not make the list grow without end.
        if (SamePath(file.path, path)) copyName = file.copyName;
        nameTaken = nameTaken || file.copyName == UpperCase(LastComponent(path));
      }
      if (copyName.empty()) {
        // Past the limit a new file gets no entry, but the scan goes on, since later words may
        // name files that already have a copy.
        if (files.size() >= kMostBatchFiles) continue;
        // Files from different folders may share a name: if the second file found clashes with the
        // first, the list holds one file and the copy is called QB1.BAT.
        copyName = nameTaken ? "QB" + std::to_string(files.size()) + ".BAT" : UpperCase(LastComponent(path));
        files.push_back({path, copyName, {}});
      }
      copies.names.emplace_back(word, copyName);
    }
  }
  for (const File& file : files)
    if (!WriteNewFile(folder + file.copyName, BatchCopy(file.text, copies))) {
      failure = "the temporary folder cannot be filled";
      return false;
    }
  return true;
}

void OutputCopy::Pass(bool final) {
  bool regular = false;
  // OUT may not exist yet in the first passes, so opening is tried again at each call until it
  // succeeds; after that the handle and the offset copied_ carry over.
  if (handle_ < 0 && host::Open(path_, host::Access::Read, handle_, regular) != 0) handle_ = -1;
  if (handle_ < 0) return;
  char buffer[65536];
  for (;;) {
    size_t got = 0;
    if (host::ReadAt(handle_, copied_, buffer, sizeof buffer, got) != 0 || got == 0) return;
    const std::string_view bytes(buffer, got);
    // Zero bytes at the end of a block may be space not yet filled, so they wait for a later pass:
    // of "ab" and two zeros, two bytes go out and the next pass reads again from the first zero.
    // The final pass writes them as they are.
    const size_t sure = final ? got : bytes.find_last_not_of('\0') + 1;  // npos + 1 is 0
    if (sure > 0) host::WriteStandard(1, bytes.substr(0, sure));
    copied_ += static_cast<int64_t>(sure);
    if (sure < got) return;
  }
}

// To be called only once the watch is due: without a signal, the cause is taken to be the time
// limit.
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

int ExitCodeIn(const std::string& path) {
  std::string rc;
  int code = 0;
  // A missing RC, or one without a number, gives 0; code is set again because the failed parse may
  // have changed it.
  if (ReadWholeFile(path, rc) && !ParseExitCode(rc, code)) code = 0;
  return code;
}

DosRunOutcome RunDosbox(const std::string& dosbox, const std::vector<std::string>& arguments,
                        const std::vector<std::string>& environment, const std::string& log,
                        const std::string& drive, Watch& watch, int limit, int graceMilliseconds) {
  const std::string in = drive + host::kDirectorySeparator;
  if (!watch.Due()) {
    host::Background child;
    std::string failure;
    if (!host::StartBackground(dosbox, arguments, environment, log, child, failure))
      return Failed(DosRunOutcome::Kind::DosboxFailed, "DOSBox (" + dosbox + ") cannot be started: " + failure);
    OutputCopy output(in + "OUT");
    bool ended = false;
    while (!ended) {
      // The end is checked before the output is passed on, so the pass that follows a true result
      // sees everything DOSBox wrote.
      ended = host::Ended(child, false);
      output.Pass(ended);
      // A DOSBox that has already ended is not stopped, even if the limit has passed meanwhile;
      // its result counts.
      if (!ended && watch.Due()) {
        host::Stop(child, graceMilliseconds);
        output.Pass(true);
        break;
      }
      if (!ended) host::Pause(kPollMilliseconds);
    }
    if (ended) {
      std::string done;
      // DOSBox's end alone does not show that the command finished; the batch file makes DONE
      // last, so without it the run counts as failed.
      if (!ReadWholeFile(in + "DONE", done)) return DosboxEnded(dosbox, child, log);
      DosRunOutcome outcome;
      outcome.kind = DosRunOutcome::Kind::Ended;
      outcome.exitCode = ExitCodeIn(in + "RC");
      return outcome;
    }
  }
  // Reached when the watch was due before the start, in which case nothing was started, or when
  // DOSBox was stopped in the loop.
  return EndedEarly(watch, limit);
}

}  // namespace dos::dosbox
