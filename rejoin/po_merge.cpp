// /PO:FILE.
//   TakePoSwitches    /PO:FILE and /CP:n off the tail
//   CheckPoAvailable  refuses /PO where the build has no PO files
//   MakePoRecords     the PO file and the source's texts into records
//   ReportUnmerged    the translations not merged, on standard error
#include "po_merge.h"

#include <map>
#include <string_view>
#include <vector>

#include "bassplit/po_template.h"
#include "bassplit/split.h"
#include "common/console.h"
#include "common/errors.h"
#include "common/files.h"
#include "common/system.h"
#include "common/text.h"
#include "pofile/catalog.h"
#include "pofile/code_page.h"
#include "splitfile/split_record.h"

namespace rejoin {

namespace {

// QuickBASIC's editor holds lines of up to 255 characters.
constexpr size_t kLongestLine = 255;

[[noreturn]] void StopWithError(std::string_view message) {
  dos::WriteErrorLine("rejoin: " + std::string(message));
  dos::EndProgram(1);
}

bool StartsWithNoCase(std::string_view word, std::string_view head) {
  return word.size() >= head.size() && dos::UpperCase(word.substr(0, head.size())) == dos::UpperCase(head);
}

// One word of the tail: 1 when it was a PO switch and was taken, 0 when it
// is none, -1 when it is one but wrong.
int TakeSwitch(std::string_view word, MergeState& state, std::string& poName) {
  if (StartsWithNoCase(word, "/PO:") || word.starts_with("--po=")) {
    poName = word.substr(word[0] == '/' ? 4 : 5);
    state.fromPo = true;
    return poName.empty() ? -1 : 1;
  }
  if (StartsWithNoCase(word, "/CP:")) {
    state.codePage = pofile::CodePageNumber(word.substr(4));
    return state.codePage == 0 ? -1 : 1;
  }
  return 0;
}

// A text of the source that takes a record: where it stands, and the text
// that record carries.
struct SourceText {
  splitfile::Record record;
  splitfile::Place place;
  std::string text;     // the source's bytes; a comment from its ' or REM
  std::string newText;  // what the record carries
};

struct SourceTexts {
  std::vector<SourceText> texts;
  std::multimap<int32_t, size_t> byLine;        // physical line to texts
  std::map<int32_t, size_t> lineLengths;        // physical lines that hold texts
};

[[noreturn]] void StopOnSource(const MergeState& state, std::string_view why) {
  Stop("Cannot read " + state.sourceName + ": " + std::string(why));
}

// The source's texts as BASSPLIT would split them, all of them asked for.
void ReadSourceTexts(const MergeState& state, SourceTexts& found) {
  bassplit::Bassplit split;
  split.sourceName = state.sourceName;
  int16_t error = 0;
  using bassplit::LinePlan;
  using bassplit::LineText;
  using bassplit::SourceLine;
  const bassplit::SplitOutcome outcome = bassplit::PassOverSource(
      split, error, [&](const SourceLine& line, const std::vector<LineText>& texts, const LinePlan& plan) {
        for (const bassplit::PlannedRecord& planned : plan.records) {
          const bassplit::LineText& piece = texts[planned.text];
          const bassplit::SourcePlace at = bassplit::PlaceOf(line, piece);
          SourceText text;
          text.record.number = line.number;
          text.record.comment = !piece.IsLiteral();
          text.place = {at.line, at.column, planned.passing};
          text.text = piece.Text(line.text);
          text.newText = text.text;
          found.byLine.emplace(at.line, found.texts.size());
          found.lineLengths[at.line] = line.PartEnd(piece.part) - line.partStarts[piece.part];
          found.texts.push_back(std::move(text));
        }
        return int16_t{0};
      });
  if (outcome == bassplit::SplitOutcome::NotText)
    StopOnSource(state, "line " + std::to_string(split.nulLine) + " holds a NUL byte; it is not a text file");
  if (outcome != bassplit::SplitOutcome::Split) StopOnSource(state, dos::ErrorMessage(error));
  // The merge reads the source again from its start.
  dos::SeekTo(kSourceFile, 1);
  if (dos::LastError() != 0) StopOnSource(state, dos::ErrorMessage(dos::LastError()));
}

std::string LastComponent(std::string_view name) {
  const size_t last = name.find_last_of("\\/:");
  return std::string(last == std::string_view::npos ? name : name.substr(last + 1));
}

class Translator {
 public:
  Translator(MergeState& state, SourceTexts& found, pofile::CodePage& codePage)
      : state_(state),
        found_(found),
        codePage_(codePage),
        sourceFile_(dos::UpperCase(LastComponent(state.sourceName))) {}

  void Translate(const pofile::Translation& entry) {
    if (entry.msgstr.empty() || entry.fuzzy) return;
    const bool comment = entry.context == pofile::kCommentContext;
    if (!comment && entry.context != pofile::kLiteralContext) {
      Refuse(entry, "its msgctxt \"" + entry.context + "\" is neither \"literal\" nor \"comment\"");
      return;
    }
    std::string translation;
    if (!codePage_.FromUtf8(entry.msgstr, translation)) {
      Refuse(entry, pofile::CodePageName(codePage_.Number()) + " has no byte for a character of its translation");
      return;
    }
    if (!comment && translation.find('"') != std::string::npos) {
      Refuse(entry, "its translation holds a double quote, which a literal cannot hold");
      return;
    }
    if (translation.find_first_of("\r\n\x1a") != std::string::npos) {
      Refuse(entry, "its translation holds a line end or a Ctrl-Z");
      return;
    }
    std::string original;
    const bool convertible = codePage_.FromUtf8(entry.msgid, original);
    bool named = false;
    for (const pofile::Reference& reference : entry.references) {
      if (dos::UpperCase(LastComponent(reference.file)) != sourceFile_) continue;
      named = true;
      if (!convertible || !Place(reference.line, comment, original, translation))
        Refuse(entry, "the source no longer holds this text there (it changed since the template was made)",
               reference.line);
    }
    // A translation with no place in this source would go nowhere unseen.
    if (!named) Refuse(entry, "none of its references names " + sourceFile_);
  }

  // Translations that would make a line longer than a BASIC line can hold
  // keep their old texts, from the left.
  void KeepLinesShort() {
    for (const auto& [line, length] : found_.lineLengths) {
      size_t now = length;
      const auto [from, to] = found_.byLine.equal_range(line);
      for (auto at = from; at != to; ++at) {
        SourceText& text = found_.texts[at->second];
        const size_t grown = now - text.text.size() + text.newText.size();
        if (text.newText.size() > text.text.size() && grown > kLongestLine) {
          RefuseAt(text, line, "its translation would make the line longer than " + std::to_string(kLongestLine) +
                                   " characters");
          text.newText = text.text;
          continue;
        }
        now = grown;
      }
    }
  }

 private:
  // Every text of the kind with the msgid at the line takes the translation.
  bool Place(int32_t line, bool comment, const std::string& original, const std::string& translation) {
    bool placed = false;
    const auto [from, to] = found_.byLine.equal_range(line);
    for (auto at = from; at != to; ++at) {
      SourceText& text = found_.texts[at->second];
      if (text.record.comment != comment) continue;
      const size_t marker = comment ? bassplit::CommentMarkerLength(text.text) : 0;
      if (std::string_view(text.text).substr(marker) != original) continue;
      text.newText = text.text.substr(0, marker) + translation;
      placed = true;
    }
    return placed;
  }

  // One line for the entry: at the reference given, else at every one of
  // its references to the source.
  void Refuse(const pofile::Translation& entry, const std::string& why, int32_t line = 0) {
    std::string places;
    for (const pofile::Reference& reference : entry.references) {
      if (line == 0 && dos::UpperCase(LastComponent(reference.file)) == sourceFile_)
        places += (places.empty() ? "" : " ") + sourceFile_ + ":" + std::to_string(reference.line);
    }
    if (line != 0) places = sourceFile_ + ":" + std::to_string(line);
    const std::string where = places.empty() ? "rejoin:   " : "rejoin:   " + places + ": ";
    state_.unmerged.push_back(where + (entry.context == pofile::kCommentContext ? "comment \"" : "literal \"") +
                              entry.msgid + "\": " + why);
  }

  void RefuseAt(const SourceText& text, int32_t line, const std::string& why) {
    pofile::Translation entry;
    entry.context = text.record.comment ? pofile::kCommentContext : pofile::kLiteralContext;
    const size_t marker = text.record.comment ? bassplit::CommentMarkerLength(text.text) : 0;
    codePage_.ToUtf8(std::string_view(text.text).substr(marker), entry.msgid);
    Refuse(entry, why, line);
  }

  MergeState& state_;
  SourceTexts& found_;
  pofile::CodePage& codePage_;
  std::string sourceFile_;
};

}  // namespace

bool TakePoSwitches(std::string& tail, MergeState& state, std::string& problem) {
  std::string poName;
  // From the start: words up to the first that is no switch.
  for (;;) {
    const size_t end = tail.find(' ');
    const std::string word = tail.substr(0, end);
    const int taken = TakeSwitch(word, state, poName);
    if (taken < 0) {
      problem = word;
      return false;
    }
    if (taken == 0) break;
    tail.erase(0, end == std::string::npos ? tail.size() : end + 1);
  }
  // From the end, so that the name may come first.
  for (size_t blank; (blank = tail.rfind(' ')) != std::string::npos;) {
    const std::string word = tail.substr(blank + 1);
    const int taken = TakeSwitch(word, state, poName);
    if (taken < 0) {
      problem = word;
      return false;
    }
    if (taken == 0) break;
    tail.erase(blank);
  }
  if (state.codePage != 0 && !state.fromPo) {
    problem = "/CP:" + std::to_string(state.codePage) + " without /PO:FILE";
    return false;
  }
  if (state.fromPo) state.splitName = dos::UpperCase(poName);
  return true;
}

void CheckPoAvailable() {
  if (!pofile::Available()) StopWithError("/PO: " + std::string(pofile::UnavailableReason()));
}

void MakePoRecords(MergeState& state) {
  const std::string path = dos::HostPathOf(state.splitName);
  pofile::Catalog catalog;
  const std::string problem = path.empty() ? std::string("cannot name it") : pofile::ReadCatalog(path, catalog);
  if (!problem.empty()) Stop("Cannot read " + state.splitName + ": " + problem);
  if (!catalog.charset.empty() && dos::UpperCase(catalog.charset) != "UTF-8" && catalog.charset != "CHARSET")
    Stop("Cannot read " + state.splitName + ": it is in " + catalog.charset +
         ", not in UTF-8 (msgconv -t UTF-8 converts it)");
  int number = state.codePage;
  if (number == 0 && !catalog.codePage.empty()) {
    number = pofile::CodePageNumber(catalog.codePage);
    if (number == 0) number = -1;
  }
  if (number == 0) number = pofile::kDefaultCodePage;
  pofile::CodePage codePage;
  if (!codePage.Open(number))
    StopWithError((state.codePage != 0 ? "/CP:" + std::to_string(number)
                                       : state.splitName + "'s code page " + catalog.codePage) +
                  ": not a code page this build converts (it converts " + pofile::DosCodePages() + ")");

  SourceTexts found;
  ReadSourceTexts(state, found);
  Translator translator(state, found, codePage);
  for (const pofile::Translation& entry : catalog.entries) translator.Translate(entry);
  translator.KeepLinesShort();

  std::string out;
  state.records.reserve(found.texts.size());
  for (SourceText& text : found.texts) {
    text.record.text = text.newText;
    out.clear();
    splitfile::AppendRecord(text.record, text.place, out);
    out.resize(out.size() - 2);  // the record without its CR LF
    state.records.push_back(out);
  }
}

bool ReportUnmerged(const MergeState& state) {
  if (state.unmerged.empty()) return false;
  const size_t count = state.unmerged.size();
  dos::WriteErrorLine("rejoin: " + std::to_string(count) + (count == 1 ? " translation of " : " translations of ") +
                      state.splitName + (count == 1 ? " was" : " were") +
                      " not merged; the source's old text stays there:");
  for (const std::string& line : state.unmerged) dos::WriteErrorLine(line);
  return true;
}

}  // namespace rejoin
