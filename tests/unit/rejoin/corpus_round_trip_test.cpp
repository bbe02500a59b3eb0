// Round trip over the corpus of real sources: a split file that gives every
// literal and comment its own text back must give back the source.
#include <gtest/gtest.h>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "common/errors.h"
#include "common/files.h"
#include "line_merge.h"
#include "merge.h"
#include "../text_files.h"

namespace rejoin {
namespace {

namespace fs = std::filesystem;

using text_files::NormalForm;
using text_files::PhysicalLines;
using text_files::ReadAll;
using text_files::WriteAll;

std::vector<std::string> LogicalLines(const std::vector<std::string>& physical) {
  std::vector<std::string> lines;
  for (size_t i = 0; i < physical.size(); ++i) {
    std::string line = physical[i];
    while (!line.empty() && line.back() == '_' && i + 1 < physical.size())
      line += "\r\n" + physical[++i];
    lines.push_back(line);
  }
  return lines;
}

// One record for each literal, left to right, and one for the comment behind
// them, each with the text it already has. A text that a record cannot hold
// (a line end in it; a quote in a comment) ends the records of its line.
std::string IdentitySplitFile(const std::vector<std::string>& lines, int& records) {
  std::string split;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    const std::string number = std::to_string(i + 1);
    size_t from = 0;  // the closing quote of the last literal
    bool holdable = true;
    for (size_t open; (open = line.find('"', from == 0 ? 0 : from + 1)) != std::string::npos;) {
      const size_t close = line.find('"', open + 1);
      const std::string text =
          line.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
      if (text.find('\r') != std::string::npos) {
        holdable = false;
        break;
      }
      split += number + " \"" + text + "\"\r\n";
      ++records;
      from = open + 1 + text.size();
      if (close == std::string::npos) break;
    }
    if (!holdable) continue;
    size_t comment = line.find('\'', from);
    if (comment == std::string::npos) {
      std::string upper = line;
      for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
      comment = upper.find("REM", from);
    }
    if (comment == std::string::npos) continue;
    const std::string text = line.substr(comment);
    if (text.find_first_of("\"\r") != std::string::npos) continue;
    split += number + ": " + text + "\r\n";
    ++records;
  }
  return split;
}

bool IsBasicSource(const fs::path& path) {
  std::string extension = path.extension().string();
  for (char& c : extension)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return extension == ".BAS";
}

TEST(CorpusRoundTrip, IdentitySplitFileGivesBackEverySource) {
  const fs::path corpus = CORPUS_DIR;
  if (!fs::is_directory(corpus)) GTEST_SKIP() << "no corpus at " << corpus;
  text_files::TempDir work("rejoin-corpus");
  ASSERT_FALSE(work.path().empty());

  int sources = 0;
  int plainSources = 0;
  int records = 0;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(corpus)) {
    if (!entry.is_regular_file() || !IsBasicSource(entry.path())) continue;
    SCOPED_TRACE(entry.path().string());
    const std::string source = ReadAll(entry.path());
    const std::vector<std::string> physical = PhysicalLines(source);
    WriteAll(work.path() / "PROG.BAS", source);
    WriteAll(work.path() / "PROG.SPL", IdentitySplitFile(LogicalLines(physical), records));

    MergeState state;
    state.sourceName = (work.path() / "PROG.BAS").string();
    state.splitName = (work.path() / "PROG.SPL").string();
    state.mergedName = (work.path() / "PROG.TRN").string();
    dos::OpenFile(state.sourceName, kSourceFile, dos::OpenMode::Input);
    ASSERT_EQ(dos::LastError(), 0);
    dos::OpenFile(state.splitName, kSplitFile, dos::OpenMode::Input);
    ASSERT_EQ(dos::LastError(), 0);
    dos::OpenFile(state.mergedName, kMergedFile, dos::OpenMode::Output);
    ASSERT_EQ(dos::LastError(), 0);
    const MergeOutcome outcome = MergeSource(state);
    dos::CloseFile();
    ASSERT_EQ(outcome, MergeOutcome::Merged) << MergedLine(state) << "\n" << state.splitText;
    EXPECT_EQ(state.splitRecordNumber, 0) << "records left over: " << state.splitText;

    const std::string merged = ReadAll(work.path() / "PROG.TRN");
    EXPECT_EQ(merged, NormalForm(physical, text_files::FirstLineEnd(source)));
    // Sources that are plain CR LF text come back byte for byte.
    if (NormalForm(physical) == source) {
      EXPECT_EQ(merged, source);
      ++plainSources;
    }
    ++sources;
  }
  EXPECT_GT(sources, 0);
  std::cout << sources << " sources (" << plainSources << " plain CR LF text), " << records
            << " records\n";
}

}  // namespace
}  // namespace rejoin
