// BASSPLIT's driver.
//   Stop         the one way BASSPLIT stops before its end
//   PassOverSource  the pass over the source: the records of every line
//                planned and counted, and handed on
//   SplitSource  that pass with the records of every line written
//   RunBassplit  the whole program: banner, command line, files, the pass,
//                the split file put in place, the report
#include "split.h"

#include <string>
#include <vector>

#include "command_line.h"
#include "common/console.h"
#include "common/errors.h"
#include "common/files.h"
#include "common/replacement.h"
#include "common/system.h"
#include "common/text.h"
#include "earlier_split.h"
#include "line_texts.h"
#include "placement.h"
#include "po_template.h"
#include "report.h"
#include "source_line.h"
#include "split_file.h"

namespace bassplit {

void Stop(std::string_view message) { dos::StopWithMessage(message); }

namespace {

constexpr int kNameLimit = 127;
// The records are sent to the file in pieces of about this size.
constexpr size_t kWritePiece = 64 * 1024;
// The first byte of a QuickBASIC Fast Load file.
constexpr unsigned char kFastLoadMark = 0xFC;

// A stop that the run's own lines have no place for: standard error only.
[[noreturn]] void StopWithError(std::string_view message) {
  dos::WriteErrorLine("bassplit: " + std::string(message));
  dos::EndProgram(1);
}

[[noreturn]] void StopOnError(std::string_view what, std::string_view name, int16_t error) {
  Stop(std::string(what) + " " + std::string(name) + ": " + dos::ErrorMessage(error));
}

[[noreturn]] void StopWithUsage(std::string_view problem) {
  dos::WriteFatalLine("Not understood: " + std::string(problem));
  dos::WriteFatalLine("Usage: bassplit [/L] [/S] [/C] [/M:n] [/F] [SOURCE]   (bassplit --help tells more)");
  dos::EndProgram(1);
}

bool IsFastLoadFile() {
  std::string first(1, '\0');
  dos::ReadBytesAt(kSourceFile, 1, first);
  const bool fastLoad = dos::LastError() == 0 && static_cast<unsigned char>(first[0]) == kFastLoadMark;
  dos::SeekTo(kSourceFile, 1);
  return fastLoad;
}

int32_t WantedTexts(const std::vector<LineText>& texts, const SplitOptions& options) {
  int32_t wanted = 0;
  for (const LineText& text : texts) wanted += IsWanted(text, options) ? 1 : 0;
  return wanted;
}

void CountRecords(Bassplit& state, const std::vector<LineText>& texts, const LinePlan& plan) {
  for (const PlannedRecord& record : plan.records) {
    if (!texts[record.text].IsLiteral()) {
      ++state.commentRecords;
    } else if (record.passing) {
      ++state.passingRecords;
    } else {
      ++state.literalRecords;
    }
  }
  state.leftOut.insert(state.leftOut.end(), plan.leftOut.begin(), plan.leftOut.end());
}

}  // namespace

// The report on standard output; on standard error the text that a Ctrl-Z
// kept from the split file, which makes the run end with 1.
void ReportSplit(Bassplit& state, const std::string& head) {
  const std::vector<std::string> report = ReportLines(state);
  dos::WriteLine(head + report.front());
  for (size_t i = 1; i < report.size(); ++i) dos::WriteLine(report[i]);
  if (state.sourceCtrlZ == 0) return;
  dos::WriteErrorLine("bassplit: the text after the Ctrl-Z at byte " + std::to_string(state.sourceCtrlZ) + " of " +
                      state.sourceName + " was left out of " + state.splitName);
  state.exitCode = 1;
}

SplitOutcome PassOverSource(Bassplit& state, int16_t& error, const LineSink& sink) {
  SourceLine line;
  std::vector<LineText> texts;
  LinePlan plan;
  error = 0;
  while (!SourceAtEnd(state)) {
    error = ReadLogicalLine(state, line);
    if (error == kNulInSource) {
      state.nulLine = PlaceOf(line, line.text.find('\0')).line;
      return SplitOutcome::NotText;
    }
    if (error != 0) return SplitOutcome::ReadFailed;
    FindLineTexts(line, texts);
    if (texts.empty()) continue;
    if (line.number > kLastNumberedLine) {
      const int32_t wanted = WantedTexts(texts, state.options);
      if (wanted > 0 && state.beyondLastLine == 0) state.firstLineBeyond = line.firstPhysical;
      state.beyondLastLine += wanted;
      continue;
    }
    PlanLine(line, texts, state.options, plan);
    CountRecords(state, texts, plan);
    if ((error = sink(line, texts, plan)) != 0) return SplitOutcome::WriteFailed;
  }
  return SplitOutcome::Split;
}

SplitOutcome SplitSource(Bassplit& state, int16_t& error) {
  std::string out;
  const auto writeRecords = [&](const SourceLine& line, const std::vector<LineText>& texts, const LinePlan& plan) {
    FormatRecords(line, texts, plan, out);
    return out.size() >= kWritePiece ? WriteSplitText(state, out) : int16_t{0};
  };
  const SplitOutcome outcome = PassOverSource(state, error, writeRecords);
  if (outcome != SplitOutcome::Split) return outcome;
  error = WriteSplitText(state, out);
  return error == 0 ? SplitOutcome::Split : SplitOutcome::WriteFailed;
}

void RunBassplit(Bassplit& state) {
  dos::WriteLine("Source Text Splitting Program");
  dos::WriteLine("Copyright (C) The qbtools authors.  Free software.");
  dos::WriteLine();

  // Switches alone (or nothing) on the command line: the name is asked for,
  // and the answer may hold switches too.
  std::string name;
  std::string problem;
  if (!ParseArguments(dos::CommandArguments(), state.options, name, problem)) StopWithUsage(problem);
  if (name.empty()) {
    dos::WriteText("Source file name: ");
    const std::string answer = dos::ReadConsoleLine(kNameLimit);
    // No answer at all is a failure; an empty line typed ends the run.
    if (dos::AnswerMissing()) StopWithError("no source file name: standard input ended before an answer");
    if (!ParseCommandTail(answer, state.options, name, problem)) StopWithUsage(problem);
    if (name.empty()) return;
  }
  MakeFileNames(dos::UpperCase(name), state.sourceName, state.splitName);
  if (state.options.po) CheckPoRequest(state);

  dos::OpenFile(state.sourceName, kSourceFile, dos::OpenMode::Input);
  if (dos::LastError() != 0) StopOnError("Cannot open", state.sourceName, dos::LastError());
  if (IsFastLoadFile())
    Stop("Cannot split " + state.sourceName + ": it is a QuickBASIC Fast Load file, not a text file");
  if (state.options.po) {
    WritePoTemplate(state);
    return;
  }
  // PROG.SPL given as the source (or reached by another spelling): the
  // split file would take the source's place.
  if (state.splitName == state.sourceName || dos::SameFile(state.splitName, state.sourceName))
    Stop("Cannot create " + state.splitName + ": it is the source file");
  // Written under a new name; an earlier split file stays until the new
  // one is whole, and a stop on the way leaves it as it was. Its text, which
  // may hold edits not yet merged, is then kept as PROG.SP~.
  const bool earlierSplit = dos::FileExists(state.splitName) && !dos::LeadsToDevice(state.splitName);
  // A name that could not be looked at may hold an edited split file.
  if (dos::LastError() != 0)
    StopWithError("cannot look for an earlier " + state.splitName + ": " + dos::ErrorMessage(dos::LastError()));
  // The earlier split file is compared with the new one, which must not
  // replace edits unless told to (/F). One that is the same is left alone
  // even then, so that an older backup is never replaced by an unedited copy.
  if (earlierSplit && !OpenEarlierSplit(state) && !state.options.force)
    StopWithError("cannot read " + state.splitName + " to compare it: " + dos::ErrorMessage(dos::LastError()));
  const std::string backupName = state.splitName.substr(0, state.splitName.size() - 1) + "~";
  dos::OpenReplacement(state.splitName, kSplitFile);
  if (dos::LastError() != 0) StopOnError("Cannot create", state.splitName, dos::LastError());

  dos::WriteLine("Splitting: " + state.sourceName + " into " + state.splitName);
  int16_t error = 0;
  switch (SplitSource(state, error)) {
    case SplitOutcome::Split:
      break;
    case SplitOutcome::NotText:
      Stop("Cannot split " + state.sourceName + ": line " + std::to_string(state.nulLine) +
           " holds a NUL byte; it is not a text file");
    case SplitOutcome::ReadFailed:
      StopOnError("Cannot read", state.sourceName, error);
    case SplitOutcome::WriteFailed:
      StopOnError("Cannot write", state.splitName, error);
  }
  state.sourceCtrlZ = dos::CtrlZBeforeText(kSourceFile, state.sourceReadFrom);
  error = dos::LastError();
  if (error != 0) StopOnError("Cannot read", state.sourceName, error);
  if (state.comparing) {
    const bool same = EarlierMatches(state);
    if (state.earlierError != 0 && !state.options.force)
      StopWithError("cannot read " + state.splitName + " to compare it: " + dos::ErrorMessage(state.earlierError));
    if (!same && !state.options.force) {
      dos::WriteErrorLine("bassplit: " + state.splitName + " differs from the split file of " + state.sourceName +
                          " as it is now and may hold edits not yet merged: it was left as it is.");
      StopWithError("merge it with rejoin first, or give /F to replace it (the old one is then kept as " +
                    backupName + ").");
    }
    if (same) {
      // Nothing new to write: the new file goes, and an older backup stays.
      dos::CloseFile({kSplitFile});
      ReportSplit(state, state.splitName + " is unchanged: ");
      return;
    }
  }
  // The last buffered records go to the disk here; a full disk shows now.
  switch (dos::CommitReplacement(kSplitFile, backupName, dos::Backup::Replace)) {
    case dos::Commit::Done:
      break;
    case dos::Commit::BackupFailed:
      StopOnError("Cannot keep the earlier split file as", backupName, dos::LastError());
    default:
      StopOnError("Cannot write", state.splitName, dos::LastError());
  }
  ReportSplit(state, state.splitName + " has been created: ");
  if (earlierSplit) dos::WriteLine("The earlier split file is kept as " + backupName + ".");
}

}  // namespace bassplit
