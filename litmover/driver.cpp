#include "driver.h"

#include <cstdint>

#include "arguments.h"
#include "common/console.h"
#include "common/errors.h"
#include "common/replacement.h"
#include "common/screen.h"
#include "common/system.h"
#include "common/text.h"
#include "include_file.h"
#include "object_module.h"
#include "scanner.h"

namespace litmover {

namespace {

constexpr int kScreenWidth = 80;
constexpr size_t kReportWidth = 6;

void PrintBanner() {
  dos::WriteLine();
  dos::WriteLine("Literal String Conversion Utility  Version 1.05");
  dos::WriteLine("Copyright (C) The qbtools authors.  Free software, no warranty.");
  dos::WriteLine("Moves the string literals of a QuickBASIC module out of DGROUP.");
  dos::WriteLine();
}

void WriteObjectModuleOrStop(State& state) {
  const Arguments& arguments = state.arguments;
  switch (WriteObjectModule(arguments.object, arguments.sourceBaseName,
                            state.literalTable.Entries(), state.literalBytes)) {
    case ObjectModuleResult::Written:
      return;
    case ObjectModuleResult::CannotOpen:
      FatalStop("Cannot Open " + arguments.object);
    case ObjectModuleResult::WriteFailed:
      FatalStop("");
  }
}

void PrintReport(const State& state) {
  for (size_t k = 0; k < kKeywordCount; ++k) {
    if (state.excludedLineCounts[k] == 0) continue;
    dos::WriteLine();
    dos::WriteLine(ReportNumber(state.excludedLineCounts[k]) + " Lines containing " +
                   state.excludedKeywords[k] + " statements were not processed.");
  }
  dos::WriteLine();
  dos::WriteLine(ReportNumber(state.literalBytes) +
                 " Bytes of Literal String data were extracted from DGroup.");
  dos::WriteLine(ReportNumber(state.literalTable.UniqueCount()) +
                 " Unique literal strings were extracted.");
  dos::WriteLine(ReportNumber(state.substitutionCount) +
                 " Literal strings were substituted by their function equivalents.");
  const int32_t freed = state.literalBytes - 4 * static_cast<int32_t>(state.substitutionCount);
  dos::WriteLine(ReportNumber(freed) + " Bytes of DGroup were freed.");
  dos::WriteScreenAt(dos::Blanks(kScreenWidth), dos::CursorRow(), 1, -1);
  if (state.literalTable.SegmentFullCount() != 0) {
    dos::WriteLine();
    dos::WriteLine(ReportNumber(state.literalTable.SegmentFullCount()) +
                   " Strings did not fit into the 64K code segment and were left in place.");
  }
}

// The capacity of a second pass, or 0 when this pass is the last: only a
// table that ran full at the default size is tried again, and only with a
// capacity that a 16-bit MaxLiterals holds.
int32_t RaisedCapacity(const State& state) {
  const int32_t overflow = state.literalTable.OverflowCount();
  const int32_t raised = kDefaultMaxLiterals + overflow;
  if (overflow == 0 || state.arguments.maxLiterals != kDefaultMaxLiterals || raised > INT16_MAX)
    return 0;
  return raised;
}

// The end of a run that got through its passes: what the outputs lack is
// said, and makes the exit code 1.
[[noreturn]] void EndRun(const State& state, int exitCode) {
  if (state.textCutAtLine != 0) {
    dos::WriteErrorLine("litmover: the text after the Ctrl-Z in line" +
                        dos::DecimalText(state.textCutAtLine) + " of " + state.arguments.source +
                        " was left out");
    exitCode = 1;
  }
  dos::EndProgram(exitCode);
}

void ClearPassCounts(State& state) {
  state.literalTable.Release();
  state.excludedLineCounts = {};
  state.substitutionCount = 0;
  state.literalBytes = 0;
}

}  // namespace

void FatalStop(std::string_view message) {
  dos::Beep();
  dos::WriteLine();
  std::string text(message);
  if (text.empty()) text = dos::ErrorMessage(dos::LastError());
  dos::WriteScreenAt(text + "  Program terminated." + dos::Blanks(16), dos::CursorRow(), 1, -1);
  dos::WriteLine();
  dos::EndProgram(1);
}

std::string ReportNumber(int32_t number) {
  const std::string digits = dos::DecimalText(number);
  // A count too wide for the column is shown whole: cut to six characters
  // it would read as another figure.
  if (digits.size() >= kReportWidth) return digits;
  return dos::Blanks(static_cast<int32_t>(kReportWidth - digits.size())) + digits;
}

void RunPass(State& state) {
  const int16_t capacity = state.arguments.maxLiterals;
  if (!HasRoomForLiterals(capacity, dos::FreeStringSpace()))
    FatalStop("Insufficient Memory to process " + dos::DecimalText(capacity) + " Strings");
  state.literalTable.Allocate(capacity);
  ScanSource(state);
  WriteObjectModuleOrStop(state);
  WriteIncludeFile(state.arguments.include, state.arguments.sourceBaseName,
                   state.literalTable.Entries());
  if (RaisedCapacity(state) != 0) {
    // A pass that is done again replaces nothing: a failure in the next one
    // must leave the old outputs as they were.
    dos::CloseFile({kIncludeFile, kObjectFile, kTargetFile});
  } else if (!dos::CommitReplacements({kIncludeFile, kObjectFile, kTargetFile})) {
    // The rewritten source last: a build that sees it new sees the others new.
    FatalStop("");
  }
  PrintReport(state);
}

void Run(State& state) {
  PrintBanner();
  state.excludedKeywords = {"CONST", "DATA", "INPUT", "ALIAS"};
  CollectArguments(state.arguments);
  for (;;) {
    RunPass(state);
    const int32_t overflow = state.literalTable.OverflowCount();
    if (overflow == 0) EndRun(state, state.literalTable.SegmentFullCount() == 0 ? 0 : 1);

    dos::Beep();
    dos::WriteLine();
    dos::WriteLine();
    dos::WriteLine(ReportNumber(overflow) +
                   " Strings were encountered after `MaxLiterals' Strings were extracted.");
    const int32_t raised = RaisedCapacity(state);
    if (raised == 0) {
      dos::WriteLine(dos::Blanks(5) +
                     " You may run LITMOVER again using a larger number for `MaxLiterals'.");
      dos::WriteLine();
      EndRun(state, 1);
    }
    state.arguments.maxLiterals = static_cast<int16_t>(raised);
    dos::WriteText(dos::Blanks(5) + " REPROCESSING  with MaxLiterals =");
    dos::WriteNumber(state.arguments.maxLiterals);
    dos::WriteLine();
    dos::WriteLine();
    ClearPassCounts(state);
  }
}

}  // namespace litmover
