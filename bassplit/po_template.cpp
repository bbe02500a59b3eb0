// /PO: the PO template.
//   CheckPoRequest   refuses /PO where it cannot be done
//   TemplateName     PROG.POT
//   WritePoTemplate  the pass, the template and the report
#include "po_template.h"

#include <map>
#include <utility>
#include <vector>

#include "common/console.h"
#include "common/errors.h"
#include "common/files.h"
#include "common/replacement.h"
#include "common/system.h"
#include "pofile/catalog.h"
#include "pofile/code_page.h"
#include "split.h"

namespace bassplit {

namespace {

// The template takes file 2, the split file's number; no split file is
// written beside it.
constexpr int kTemplateFile = kSplitFile;

[[noreturn]] void StopWithError(std::string_view message) {
  dos::WriteErrorLine("bassplit: " + std::string(message));
  dos::EndProgram(1);
}

int CodePageOf(const Bassplit& state) {
  return state.options.codePage != 0 ? state.options.codePage : pofile::kDefaultCodePage;
}

// The last component of a name: the references name the source as it
// stands beside the template.
std::string LastComponent(const std::string& name) {
  const size_t last = name.find_last_of("\\/:");
  return last == std::string::npos ? name : name.substr(last + 1);
}

// A text whose bytes the code page has no character for: left out of the
// template, reported on standard error.
struct Unconverted {
  bool comment = false;
  int32_t line = 0;
  int32_t column = 0;
};

struct TemplateTexts {
  pofile::CodePage codePage;
  std::vector<pofile::TemplateEntry> entries;
  std::map<std::pair<bool, std::string>, size_t> index;  // kind and text to entry
  std::vector<Unconverted> unconverted;
  std::string utf8;
};

void AddText(TemplateTexts& texts, const SourceLine& line, const LineText& piece) {
  const bool comment = !piece.IsLiteral();
  std::string_view text = piece.Text(line.text);
  if (comment) text.remove_prefix(CommentMarkerLength(text));
  const SourcePlace at = PlaceOf(line, piece);
  if (!texts.codePage.ToUtf8(text, texts.utf8)) {
    texts.unconverted.push_back({comment, at.line, at.column});
    return;
  }
  const auto [found, added] = texts.index.try_emplace({comment, texts.utf8}, texts.entries.size());
  if (added) texts.entries.push_back({comment, texts.utf8, {}});
  std::vector<int32_t>& lines = texts.entries[found->second].lines;
  // A text twice in one line has one reference there.
  if (lines.empty() || lines.back() != at.line) lines.push_back(at.line);
}

int16_t WriteTemplateFile(const std::string& name, const std::string& bytes) {
  dos::OpenReplacement(name, kTemplateFile);
  if (dos::LastError() != 0) {
    Stop("Cannot create " + name + ": " + dos::ErrorMessage(dos::LastError()));
  }
  dos::WriteBytes(kTemplateFile, bytes);
  if (dos::LastError() != 0) return dos::LastError();
  if (dos::CommitReplacement(kTemplateFile) != dos::Commit::Done) return dos::LastError();
  return 0;
}

}  // namespace

size_t CommentMarkerLength(std::string_view comment) { return !comment.empty() && comment[0] == '\'' ? 1 : 3; }

void CheckPoRequest(const Bassplit& state) {
  if (!pofile::Available()) StopWithError("/PO: " + std::string(pofile::UnavailableReason()));
  pofile::CodePage codePage;
  if (!codePage.Open(CodePageOf(state)))
    StopWithError("/CP:" + std::to_string(CodePageOf(state)) + ": not a code page this build converts (it converts " +
                  pofile::DosCodePages() + ")");
}

std::string TemplateName(const Bassplit& state) {
  return state.splitName.substr(0, state.splitName.size() - 3) + "POT";
}

void WritePoTemplate(Bassplit& state) {
  // The template takes the split file's place in the run and its report.
  state.splitName = TemplateName(state);
  const std::string& name = state.splitName;
  if (name == state.sourceName || dos::SameFile(name, state.sourceName))
    Stop("Cannot create " + name + ": it is the source file");
  TemplateTexts texts;
  texts.codePage.Open(CodePageOf(state));

  dos::WriteLine("Splitting: " + state.sourceName + " into " + name);
  int16_t error = 0;
  const auto addTexts = [&](const SourceLine& line, const std::vector<LineText>& found, const LinePlan& plan) {
    for (const PlannedRecord& record : plan.records)
      if (!record.passing) AddText(texts, line, found[record.text]);
    return int16_t{0};
  };
  const SplitOutcome outcome = PassOverSource(state, error, addTexts);
  switch (outcome) {
    case SplitOutcome::NotText:
      Stop("Cannot split " + state.sourceName + ": line " + std::to_string(state.nulLine) +
           " holds a NUL byte; it is not a text file");
    case SplitOutcome::ReadFailed:
      Stop("Cannot read " + state.sourceName + ": " + dos::ErrorMessage(error));
    default:
      break;
  }
  state.sourceCtrlZ = dos::CtrlZBeforeText(kSourceFile, state.sourceReadFrom);
  if (dos::LastError() != 0) Stop("Cannot read " + state.sourceName + ": " + dos::ErrorMessage(dos::LastError()));

  pofile::TemplateHeader header;
  header.sourceName = LastComponent(state.sourceName);
  header.project = header.sourceName.substr(0, header.sourceName.find('.'));
  header.codePage = texts.codePage.Number();
  std::string bytes;
  const std::string problem = pofile::TemplateBytes(name, header, texts.entries, bytes);
  if (!problem.empty()) Stop("Cannot write " + name + ": " + problem);
  error = WriteTemplateFile(name, bytes);
  if (error != 0) Stop("Cannot write " + name + ": " + dos::ErrorMessage(error));

  // The template's counts: passing literals are no texts of it, and texts
  // the code page could not convert are not in it.
  state.passingRecords = 0;
  for (const Unconverted& text : texts.unconverted) --(text.comment ? state.commentRecords : state.literalRecords);
  ReportSplit(state, name + " has been created: ");
  for (const Unconverted& text : texts.unconverted)
    dos::WriteErrorLine("bassplit: line " + std::to_string(text.line) + ", column " + std::to_string(text.column) +
                        (text.comment ? ", comment" : ", literal") + ": it holds a byte that is no character of CP" +
                        std::to_string(header.codePage) + "; it was left out of " + name);
  if (!texts.unconverted.empty()) state.exitCode = 1;
}

}  // namespace bassplit
