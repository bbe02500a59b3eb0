// REJOIN's driver.
//   Stop         the one way REJOIN stops before its end
//   MergeSource  the pass over the source, the records applied line by line
//   RunRejoin    the whole program: banner, names, files, the pass, the
//                closing line or the stop, and the records left undone
#include "merge.h"

#include <string>
#include <string_view>

#include "common/console.h"
#include "common/errors.h"
#include "common/files.h"
#include "common/replacement.h"
#include "common/screen.h"
#include "common/system.h"
#include "common/text.h"
#include "file_names.h"
#include "line_merge.h"
#include "logical_line.h"
#include "po_merge.h"
#include "split_file.h"

namespace rejoin {

void Stop(std::string_view message) { dos::StopWithMessage(message); }

namespace {

constexpr int kNameLimit = 127;
// Records that did not apply are named up to this many.
constexpr size_t kUnappliedShown = 5;

[[noreturn]] void StopOnFile(std::string_view what, std::string_view name) {
  Stop(std::string(what) + " " + std::string(name) + ": " + dos::ErrorMessage(dos::LastError()));
}

// The line as merged so far and the record that does not fit it. The
// "Merging:" line has no line end yet, so this continues right after it.
[[noreturn]] void ReportMismatch(const MergeState& state) {
  dos::WriteFatalLine(MergedLine(state));
  dos::WriteFatalLine(state.splitText);
  dos::WriteFatalLine({});
  Stop("Files do not match.  Program terminated.");
}

// Inputs first, so that a missing one never leaves a merged file behind.
void OpenFiles(MergeState& state) {
  dos::OpenFile(state.sourceName, kSourceFile, dos::OpenMode::Input);
  if (dos::LastError() != 0) StopOnFile("Cannot open", state.sourceName);
  dos::OpenFile(state.splitName, kSplitFile, dos::OpenMode::Input);
  if (dos::LastError() != 0) StopOnFile("Cannot open", state.splitName);
  // PROG.TRN given as the source (or reached by another spelling): creating
  // the merged file would empty it.
  if (state.mergedName == state.sourceName || dos::SameFile(state.mergedName, state.sourceName))
    Stop("Cannot create " + state.mergedName + ": it is the source file");
  // The split file can be reached only through a link; creating the merged
  // file would empty it before its records are read.
  if (dos::SameFile(state.mergedName, state.splitName))
    Stop("Cannot create " + state.mergedName + ": it is the split file");
  // Written under a new name; an old merged file stays until the merge is
  // complete, and a stop on the way leaves it as it was.
  dos::OpenReplacement(state.mergedName, kMergedFile);
  if (dos::LastError() != 0) StopOnFile("Cannot create", state.mergedName);
  // The merged source keeps the line ends of its source: an LF source of
  // this host gives an LF file, so that a diff shows only what changed.
  state.lineEnd = dos::FirstLineEnd(kSourceFile);
  if (dos::LastError() != 0) StopOnFile("Cannot read", state.sourceName);
  dos::UseLineEnd(kMergedFile, state.lineEnd);
}

// The merged line and its line end, handed over whole; false when the file
// did not take it.
bool WriteMergedLine(MergeState& state) {
  std::string_view whole = std::string_view(state.line).substr(state.lineFrom);
  if (!state.merged.empty()) {
    JoinMergedLine(state);
    whole = state.merged;
  }
  if (state.lineEnd == "\n" && whole.find('\r') != std::string_view::npos) {
    // The joins of a continued line follow the file's line ends too.
    std::string joined(whole);
    for (size_t at = joined.find("\r\n"); at != std::string::npos; at = joined.find("\r\n", at))
      joined.erase(at, 1);
    dos::WriteFileText(kMergedFile, joined, true);
  } else {
    dos::WriteFileText(kMergedFile, whole, true);
  }
  return dos::LastError() == 0;
}

void NoteUnapplied(MergeState& state, UnappliedRecord::Reason reason, int32_t other) {
  ++state.unappliedCount;
  if (state.unapplied.size() < kUnappliedShown)
    state.unapplied.push_back({state.splitRecordLine, state.splitRecordNumber, reason, other});
}

// Why a record still waiting at the end of the source never applied. A
// record that blocks the split file (numbered 0 or below, or falling) keeps
// every record behind it from applying as well.
void NoteLeftOver(MergeState& state, int32_t& blocker) {
  using Reason = UnappliedRecord::Reason;
  if (state.splitRecordNumber <= 0) {
    NoteUnapplied(state, Reason::NoLineNumber, 0);
  } else if (state.splitRecordNumber < state.previousRecordNumber) {
    NoteUnapplied(state, Reason::OutOfOrder, state.previousRecordNumber);
  } else if (blocker == 0) {
    NoteUnapplied(state, Reason::PastTheEnd, state.sourceLineNumber);
    return;
  } else {
    NoteUnapplied(state, Reason::Behind, blocker);
    return;
  }
  if (blocker == 0) blocker = state.splitRecordLine;
}

}  // namespace

namespace {

[[noreturn]] void StopOnWriteFailure(const MergeState& state) {
  const int16_t error = dos::LastError();
  dos::WriteLine();  // end the "Merging:" line
  Stop("Cannot write " + state.mergedName + ": " + dos::ErrorMessage(error));
}

std::string UnappliedLine(const MergeState& state, const UnappliedRecord& record) {
  using Reason = UnappliedRecord::Reason;
  std::string line = "rejoin:   line " + std::to_string(record.splitLine) + " of " + state.splitName +
                     " (for line " + std::to_string(record.number) + "): ";
  switch (record.reason) {
    case Reason::NoLineNumber:
      return line + "its line number is 0 or below, or missing";
    case Reason::OutOfOrder:
      return line + "out of order, after a record for line " + std::to_string(record.other);
    case Reason::Behind:
      return line + "behind line " + std::to_string(record.other) + " of " + state.splitName +
             ", which did not apply";
    case Reason::PastTheEnd:
      return line + "the source ends at line " + std::to_string(record.other);
    case Reason::QuoteInText:
      return line + "its text holds a double quote, which a literal cannot hold; the literal keeps its old text";
  }
  return line;
}

// On standard error, what the merge left undone: text behind a Ctrl-Z and
// records that never applied. True when there was any.
bool ReportLeftUndone(const MergeState& state) {
  if (state.sourceCtrlZ != 0)
    dos::WriteErrorLine("rejoin: the text after the Ctrl-Z at byte " + std::to_string(state.sourceCtrlZ) + " of " +
                        state.sourceName + " was left out of " + state.mergedName);
  if (state.splitCtrlZ != 0)
    dos::WriteErrorLine("rejoin: the text after the Ctrl-Z at byte " + std::to_string(state.splitCtrlZ) + " of " +
                        state.splitName + " was not read; its records were not applied");
  if (state.unappliedCount > 0) {
    dos::WriteErrorLine("rejoin: " + std::to_string(state.unappliedCount) +
                        (state.unappliedCount == 1 ? " record of " : " records of ") + state.splitName +
                        (state.unappliedCount == 1 ? " was" : " were") + " not applied:");
    for (const UnappliedRecord& record : state.unapplied) dos::WriteErrorLine(UnappliedLine(state, record));
    const int32_t more = state.unappliedCount - static_cast<int32_t>(state.unapplied.size());
    if (more > 0) dos::WriteErrorLine("rejoin:   and " + std::to_string(more) + " more");
  }
  return state.sourceCtrlZ != 0 || state.splitCtrlZ != 0 || state.unappliedCount > 0;
}

[[noreturn]] void StopOnReadFailure(const MergeState& state) {
  dos::WriteLine();  // end the "Merging:" line
  const std::string& name = state.readFile == kSourceFile ? state.sourceName : state.splitName;
  Stop("Cannot read " + name + ": " + dos::ErrorMessage(state.readError));
}

}  // namespace

namespace {

// The end of the source, once a read has met it or AtEnd finds it; a read
// that fails there is noted as the merge's read error, not taken for it.
bool SourceEnded(MergeState& state) {
  if (state.sourceEnded) return true;
  state.sourceReadFrom = dos::FilePosition(kSourceFile);
  const bool ended = dos::AtEnd(kSourceFile);
  ReadFailed(state, kSourceFile, dos::LastError());
  return ended;
}

}  // namespace

MergeOutcome MergeSource(MergeState& state) {
  state.sourceLineNumber = 0;
  ReadSplitRecord(state);
  if (state.readError != 0) return MergeOutcome::ReadFailed;
  KeepSplitRecord(state);
  while (!SourceEnded(state)) {
    if (state.readError != 0) return MergeOutcome::ReadFailed;
    ReadLogicalLine(state);
    if (state.readError != 0) return MergeOutcome::ReadFailed;
    ++state.sourceLineNumber;
    state.searchPos = 0;
    state.lengthChange = 0;
    while (state.splitRecordNumber == state.sourceLineNumber) {
      const bool fits = state.splitQuotePos != 0 ? ApplyStringRecord(state)
                                                 : ApplyCommentRecord(state);
      if (!fits) {
        KeepSplitRecord(state);
        return MergeOutcome::Mismatch;
      }
      if (state.splitRefused) NoteUnapplied(state, UnappliedRecord::Reason::QuoteInText, 0);
      ReadSplitRecord(state);
      if (state.readError != 0) return MergeOutcome::ReadFailed;
    }
    // The next record waits for a later line: the source is read first.
    KeepSplitRecord(state);
    if (state.lengthChange != 0) RealignComment(state);
    if (!WriteMergedLine(state)) return MergeOutcome::WriteFailed;
  }
  // The records still waiting never applied; each is named with its reason.
  int32_t blocker = 0;
  while (state.splitHasRecord) {
    NoteLeftOver(state, blocker);
    ReadSplitRecord(state);
    if (state.readError != 0) return MergeOutcome::ReadFailed;
  }
  state.sourceCtrlZ = dos::CtrlZBeforeText(kSourceFile, state.sourceReadFrom);
  if (ReadFailed(state, kSourceFile, dos::LastError())) return MergeOutcome::ReadFailed;
  if (state.fromPo) return MergeOutcome::Merged;  // the PO file was read whole, by gettext's library
  state.splitCtrlZ = dos::CtrlZBeforeText(kSplitFile, state.splitReadFrom);
  if (ReadFailed(state, kSplitFile, dos::LastError())) return MergeOutcome::ReadFailed;
  return MergeOutcome::Merged;
}

void RunRejoin() {
  MergeState state;
  dos::WriteLine("Source Text Merging Program");
  dos::WriteLine("Copyright (C) The qbtools authors.  Free software.");
  dos::WriteLine();

  state.sourceName = dos::CommandTail();
  std::string problem;
  if (!TakePoSwitches(state.sourceName, state, problem)) {
    dos::WriteErrorLine("rejoin: not understood: " + problem);
    dos::EndProgram(1);
  }
  if (state.fromPo) CheckPoAvailable();
  if (state.sourceName.empty()) {
    dos::WriteText("Source file name: ");
    state.sourceName = dos::ReadConsoleLine(kNameLimit);
    if (state.sourceName.empty()) {
      // An empty line typed ends the run; no answer at all is a failure.
      if (!dos::AnswerMissing()) dos::EndProgram(0);
      dos::WriteErrorLine("rejoin: no source file name: standard input ended before an answer");
      dos::EndProgram(1);
    }
  }
  state.sourceName = dos::UpperCase(state.sourceName);
  const std::string poName = state.splitName;
  MakeFileNames(state);
  // The PO file takes the split file's place.
  if (state.fromPo) state.splitName = poName;
  OpenFiles(state);
  if (state.fromPo) MakePoRecords(state);

  dos::WriteText("Merging: " + state.sourceName + " and " + state.splitName + " into " +
                 state.mergedName + " ...");
  switch (MergeSource(state)) {
    case MergeOutcome::Mismatch:
      ReportMismatch(state);
    case MergeOutcome::WriteFailed:
      StopOnWriteFailure(state);
    case MergeOutcome::ReadFailed:
      StopOnReadFailure(state);
    case MergeOutcome::Merged:
      break;
  }
  // The last buffered lines go to the disk here; a full disk shows now.
  if (!dos::CommitReplacements({kMergedFile})) StopOnWriteFailure(state);

  // Over the "Merging:" line, blanking what is left of it.
  dos::MoveCursor(dos::CursorRow(), 1);
  dos::WriteLine(state.mergedName + " has been created." + dos::Blanks(38));
  const bool leftUndone = ReportLeftUndone(state);
  dos::EndProgram(ReportUnmerged(state) || leftUndone ? 1 : 0);
}

}  // namespace rejoin
