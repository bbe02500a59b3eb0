// bassplit then rejoin: the unedited split file gives back the source byte
// for byte, and a split file whose texts are changed gives back a source
// that differs in those texts only, each at the place its record names
// (and, where their lengths changed, in the blanks in front of comments).
// On a fixture of awkward lines and on every source of the corpus.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "../text_files.h"

namespace {

namespace fs = std::filesystem;

using text_files::NormalForm;
using text_files::PhysicalLines;
using text_files::ReadAll;
using text_files::WriteAll;

int RunProgram(const fs::path& directory, const std::string& program, const std::string& tail) {
  const std::string command = "cd '" + directory.string() + "' && '" + program + "' " + tail + " >/dev/null";
  return std::system(command.c_str());
}

// A record as the tests read it: where its text starts and what it is.
struct Record {
  bool literal = true;
  size_t line = 0;    // physical, from 1
  size_t column = 0;  // of the opening quote, apostrophe or REM
};

// "12 @14,9 ..." -> line 14, column 9; false when the record has no place.
bool ParsePlace(const std::string& record, Record& parsed) {
  const size_t at = record.find(" @");
  if (at == std::string::npos) return false;
  char* end = nullptr;
  parsed.line = std::strtoul(record.c_str() + at + 2, &end, 10);
  if (*end != ',') return false;
  parsed.column = std::strtoul(end + 1, &end, 10);
  parsed.literal = record.find('"') != std::string::npos;
  return parsed.line > 0 && parsed.column > 0;
}

std::string Reversed(std::string text) {
  std::reverse(text.begin(), text.end());
  return text;
}

// A comment's new text: its apostrophe or REM, then the rest reversed.
std::string ChangedComment(const std::string& comment) {
  const size_t keep = comment[0] == '\'' ? 1 : 3;
  return comment.substr(0, keep) + Reversed(comment.substr(keep));
}

// The new texts: the same lengths (each reversed), or other lengths
// (literals longer and shorter by turns; comments kept).
enum class Change { Reverse, Length };

std::string NewLiteral(const std::string& text, Change change, int record) {
  if (change == Change::Reverse) return Reversed(text);
  return record % 2 ? text + "+-+" : text.substr(0, text.size() / 2);
}

std::string NewComment(const std::string& text, Change change) {
  return change == Change::Reverse ? ChangedComment(text) : text;
}

// The split file with every text changed, and the source as it must come
// back (but for REJOIN's moving of comments), made from the places the
// records name.
void ChangeTexts(const std::string& split, std::vector<std::string> lines, Change change,
                 std::string& changedSplit, std::vector<std::string>& expected, int& records) {
  struct Edit {
    Record place;
    std::string text;
    std::string changed;
  };
  std::vector<Edit> edits;
  changedSplit.clear();
  size_t from = 0;
  while (from < split.size()) {
    const size_t end = split.find("\r\n", from);
    ASSERT_NE(end, std::string::npos) << "a record without its line end";
    const std::string record = split.substr(from, end - from);
    from = end + 2;
    Edit edit;
    ASSERT_TRUE(ParsePlace(record, edit.place)) << record;
    if (edit.place.literal) {
      const size_t open = record.find('"');
      const size_t close = record.rfind('"');
      ASSERT_LT(open, close) << record;
      edit.text = record.substr(open + 1, close - open - 1);
      edit.changed = NewLiteral(edit.text, change, records);
      changedSplit += record.substr(0, open + 1) + edit.changed + "\"\r\n";
    } else {
      const size_t colon = record.find(": ");
      ASSERT_NE(colon, std::string::npos) << record;
      edit.text = record.substr(colon + 2);
      edit.changed = NewComment(edit.text, change);
      changedSplit += record.substr(0, colon + 2) + edit.changed + "\r\n";
    }
    edits.push_back(edit);
    ++records;
  }
  // From the right, so that each place is still where its record says.
  for (auto edit = edits.rbegin(); edit != edits.rend(); ++edit) {
    ASSERT_LE(edit->place.line, lines.size()) << edit->text;
    std::string& line = lines[edit->place.line - 1];
    ASSERT_LE(edit->place.column, line.size()) << edit->text;
    const size_t start = edit->place.column - 1;
    if (edit->place.literal) {
      ASSERT_EQ(line[start], '"') << edit->text;
      ASSERT_EQ(line.compare(start + 1, edit->text.size(), edit->text), 0) << edit->text << "\n" << line;
      line.replace(start + 1, edit->text.size(), edit->changed);
    } else {
      ASSERT_EQ(line.substr(start), edit->text);
      line.replace(start, std::string::npos, edit->changed);
    }
  }
  expected = lines;
}

bool IsNameCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.';
}

// A merged line may differ from the expected one only in the blanks right
// in front of a comment, outside the literals, and never so that a REM
// runs into the word before it or a word is split.
bool DiffersInCommentBlanksOnly(const std::string& expected, const std::string& merged) {
  if (expected == merged) return true;
  size_t at = 0;
  while (at < expected.size() && at < merged.size() && expected[at] == merged[at]) ++at;
  while (at > 0 && expected[at - 1] == ' ') --at;
  const size_t restExpected = expected.find_first_not_of(' ', at);
  const size_t restMerged = merged.find_first_not_of(' ', at);
  if (restExpected == std::string::npos || restMerged == std::string::npos) return false;
  const std::string rest = expected.substr(restExpected);
  if (rest != merged.substr(restMerged)) return false;
  if (std::count(expected.begin(), expected.begin() + static_cast<std::ptrdiff_t>(at), '"') % 2 != 0)
    return false;
  if (rest[0] == '\'') return true;
  std::string mark = rest.substr(0, 3);
  for (char& c : mark) c = static_cast<char>(c & ~0x20);
  if (mark != "REM") return false;
  const bool blanksBoth = restExpected > at && restMerged > at;
  return blanksBoth || at == 0 || !IsNameCharacter(expected[at - 1]);
}

struct Tally {
  int sources = 0;
  int exact = 0;    // plain CR LF sources given back byte for byte
  int records = 0;
};

void CheckRoundTrip(const fs::path& directory, const std::string& source, Tally& tally) {
  WriteAll(directory / "PROG.BAS", source);
  fs::remove(directory / "PROG.SPL");
  fs::remove(directory / "PROG.TRN");
  ASSERT_EQ(RunProgram(directory, BASSPLIT_PROGRAM, "PROG"), 0);
  ASSERT_EQ(RunProgram(directory, REJOIN_PROGRAM, "PROG"), 0);
  const std::vector<std::string> lines = PhysicalLines(source);
  const std::string merged = ReadAll(directory / "PROG.TRN");
  EXPECT_EQ(merged, NormalForm(lines, text_files::FirstLineEnd(source)));
  if (NormalForm(lines) == source) {
    EXPECT_EQ(merged, source);
    ++tally.exact;
  }

  const std::string split = ReadAll(directory / "PROG.SPL");
  std::string changedSplit;
  std::vector<std::string> expected;
  ChangeTexts(split, lines, Change::Reverse, changedSplit, expected, tally.records);
  WriteAll(directory / "PROG.SPL", changedSplit);
  ASSERT_EQ(RunProgram(directory, REJOIN_PROGRAM, "PROG"), 0);
  EXPECT_EQ(ReadAll(directory / "PROG.TRN"), NormalForm(expected, text_files::FirstLineEnd(source)));

  int ignored = 0;
  ChangeTexts(split, lines, Change::Length, changedSplit, expected, ignored);
  WriteAll(directory / "PROG.SPL", changedSplit);
  ASSERT_EQ(RunProgram(directory, REJOIN_PROGRAM, "PROG"), 0);
  const std::vector<std::string> mergedLines = PhysicalLines(ReadAll(directory / "PROG.TRN"));
  ASSERT_EQ(mergedLines.size(), expected.size());
  for (size_t i = 0; i < mergedLines.size(); ++i)
    EXPECT_TRUE(DiffersInCommentBlanksOnly(expected[i], mergedLines[i]))
        << "line " << i + 1 << "\n  expected " << expected[i] << "\n  merged   " << mergedLines[i];
  ++tally.sources;
}

// Lines that make REJOIN's search and BASIC's reading differ.
const char kAwkward[] =
    "' a program of awkward lines\r\n"
    "PRINT \"Hello, world\"; X          ' greet\r\n"
    "PRINT \"it's\"; \"two\" ' it's here\r\n"
    "X = REMAINDER: REM the REM inside a word comes first\r\n"
    "PRINT \"a\"; REMAINDER ' no trouble behind a literal\r\n"
    "REM it's the apostrophe that REJOIN takes\r\n"
    "' a quote \" in a comment\r\n"
    "PRINT \"a\"; _\r\n"
    "      \"b\"; _\r\n"
    "      \"c\"   ' continued\r\n"
    "PRINT \"open _\r\n"
    "; \"after\" ' and a comment\r\n"
    "X = 1 ' one _\r\n"
    "Y = 2 ' two\r\n"
    "DATA abc, \"d'e\", don't\r\n"
    "'$INCLUDE: 'QB.BI'\r\n"
    "\r\n"
    "IF A THEN REM nothing ELSE PRINT \"x\"\r\n"
    "PRINT \"\"; \"\" ' empty ones\r\n"
    "PRINT \"Name: \"; FOREMAN$ + PREMIUM$\r\n"
    "PRINT \"a\"; \"b\"; \"c\"          ' moved back\r\n"
    "IF A$ = \"y\" THEN REM a longer y would join REM to THEN\r\n"
    "PRINT \"z\"\r\n"
    "IF A$ = \"y\" THEN REM here too\r\n"
    "IF A$ = \"y\" THEN    REM unless the blanks are enough\r\n"
    "PRINT \"unclosed at the end   \r\n";

TEST(RoundTrip, AwkwardLinesComeBackAndChangeInPlace) {
  text_files::TempDir work("bassplit-trip");
  ASSERT_FALSE(work.path().empty());
  Tally tally;
  CheckRoundTrip(work.path(), kAwkward, tally);
  // The same with LF line ends: the same lines come back, with CR LF.
  std::string lf = kAwkward;
  for (size_t at; (at = lf.find("\r\n")) != std::string::npos;) lf.erase(at, 1);
  CheckRoundTrip(work.path(), lf, tally);
  EXPECT_EQ(tally.sources, 2);
  EXPECT_EQ(tally.exact, 1);
  EXPECT_GT(tally.records, 15);
}

// bassplit NAME writes the split file that rejoin NAME reads, whatever the
// name's dots and folders.
TEST(RoundTrip, BothProgramsMakeTheSameNames) {
  struct Case {
    const char* name;    // as typed, in the folder "work"
    const char* source;  // the file, from the case's top folder
    const char* merged;  // what rejoin writes
  };
  const Case cases[] = {
      {"PROG", "work/PROG.BAS", "work/PROG.TRN"},
      {"prog.txt", "work/prog.txt", "work/PROG.TRN"},
      {"A.B.C", "work/A.B.C", "work/A.TRN"},
      {"..\\UP", "UP.BAS", "UP.TRN"},
      {"SRC.OLD\\PROG", "work/SRC.OLD/PROG.BAS", "work/SRC.OLD/PROG.TRN"},
      {"SRC.OLD/PROG.TXT", "work/SRC.OLD/PROG.TXT", "work/SRC.OLD/PROG.TRN"},
  };
  const std::string source = "PRINT \"Hello\" ' greet\r\n";
  for (const Case& c : cases) {
    text_files::TempDir top("bassplit-names");
    ASSERT_FALSE(top.path().empty());
    fs::create_directories(top.path() / "work" / "SRC.OLD");
    WriteAll(top.path() / c.source, source);
    const std::string tail = std::string("'") + c.name + "'";
    ASSERT_EQ(RunProgram(top.path() / "work", BASSPLIT_PROGRAM, tail), 0) << c.name;
    ASSERT_EQ(RunProgram(top.path() / "work", REJOIN_PROGRAM, tail), 0) << c.name;
    EXPECT_EQ(ReadAll(top.path() / c.merged), source) << c.name;
  }
}

TEST(RoundTrip, EveryCorpusSourceComesBackAndChangesInPlace) {
  const fs::path corpus = CORPUS_DIR;
  if (!fs::is_directory(corpus)) GTEST_SKIP() << "no corpus at " << corpus;
  text_files::TempDir work("bassplit-trip");
  ASSERT_FALSE(work.path().empty());
  Tally tally;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(corpus)) {
    std::string extension = entry.path().extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(), ::toupper);
    if (!entry.is_regular_file() || extension != ".BAS") continue;
    SCOPED_TRACE(entry.path().string());
    CheckRoundTrip(work.path(), ReadAll(entry.path()), tally);
  }
  EXPECT_GT(tally.sources, 0);
  std::cout << tally.sources << " sources (" << tally.exact << " given back byte for byte), "
            << tally.records << " records changed\n";
}

}  // namespace

// A rerun compares the split file that stands there with the one it would
// write, across the pieces in which it writes it: the same bytes leave
// everything as it was; any edit (in a later piece, a byte less or more, an
// emptied file) stops the run with the edited file kept and no backup made,
// until /F replaces it and keeps it as PROG.SP~.
TEST(RoundTrip, ARerunNeverReplacesAnEditedSplitFileUnlessForced) {
  text_files::TempDir work("bassplit-rerun");
  ASSERT_FALSE(work.path().empty());
  const fs::path& directory = work.path();
  std::string source;
  for (int n = 0; n < 5000; ++n) source += "PRINT \"Text number " + std::to_string(n) + "\" ' note\r\n";
  WriteAll(directory / "PROG.BAS", source);
  ASSERT_EQ(RunProgram(directory, BASSPLIT_PROGRAM, "PROG"), 0);
  const std::string split = ReadAll(directory / "PROG.SPL");
  ASSERT_GT(split.size(), size_t{3 * 64 * 1024});
  ASSERT_EQ(RunProgram(directory, BASSPLIT_PROGRAM, "PROG"), 0);
  EXPECT_EQ(ReadAll(directory / "PROG.SPL"), split);
  EXPECT_FALSE(fs::exists(directory / "PROG.SP~"));

  std::string changedLate = split;
  changedLate[split.size() - 100] = 'X';
  const std::string edits[] = {changedLate, split.substr(0, split.size() - 1), split + "\r\n", ""};
  for (const std::string& edited : edits) {
    SCOPED_TRACE(edited.size());
    WriteAll(directory / "PROG.SPL", edited);
    EXPECT_NE(RunProgram(directory, BASSPLIT_PROGRAM, "PROG 2>/dev/null"), 0);
    EXPECT_EQ(ReadAll(directory / "PROG.SPL"), edited);
    EXPECT_FALSE(fs::exists(directory / "PROG.SP~"));
    EXPECT_EQ(std::distance(fs::directory_iterator(directory), fs::directory_iterator()), 2);
  }
  ASSERT_EQ(RunProgram(directory, BASSPLIT_PROGRAM, "/F PROG"), 0);
  EXPECT_EQ(ReadAll(directory / "PROG.SPL"), split);
  EXPECT_EQ(ReadAll(directory / "PROG.SP~"), "");
}
