// Text lines, fields and the end test on numbered files: what each read
// delivers, the error it records and the exact byte where the next
// transfer starts, also across the library's read-ahead.
#include <algorithm>
#include <string>
#include <vector>

#include "common/files.h"
#include "fixture.h"

namespace {

using namespace std::string_literals;
using common_test::TempDirTest;

// One operation on file 1 and what must follow from it. Line, Field and
// Bytes compare the text; End compares "T" or "F". Bytes reads into a
// destination of n dots.
struct Step {
  enum Op { Line, Field, End, Bytes, Seek } op;
  std::string expected;
  int16_t error;
  int32_t position;  // 1-based position afterwards
  int n = 0;         // count for Bytes, position for Seek
};

struct ReadCase {
  const char* name;
  std::string content;
  std::vector<Step> steps;
};

std::string Describe(const Step& step) {
  static const char* kOps[] = {"ReadLine", "ReadField", "AtEnd", "ReadBytes", "SeekTo"};
  return std::string(kOps[step.op]) + " expecting '" + step.expected + "'";
}

class TextFileRead : public TempDirTest {
 protected:
  void Run(const ReadCase& c) {
    WriteHostFile("DATA.TXT", c.content);
    dos::OpenFile("DATA.TXT", 1, dos::OpenMode::Input);
    ASSERT_EQ(dos::LastError(), 0) << c.name;
    int index = 0;
    for (const Step& step : c.steps) {
      ++index;
      std::string got;
      switch (step.op) {
        case Step::Line: got = dos::ReadLine(1); break;
        case Step::Field: got = dos::ReadField(1); break;
        case Step::End: got = dos::AtEnd(1) ? "T" : "F"; break;
        case Step::Bytes:
          got.assign(static_cast<size_t>(step.n), '.');
          dos::ReadBytes(1, got);
          break;
        case Step::Seek: dos::SeekTo(1, step.n); break;
      }
      const int16_t error = dos::LastError();
      const std::string where = std::string(c.name) + ", step " + std::to_string(index) + " (" +
                                Describe(step) + ")";
      if (step.op != Step::Seek) {
        EXPECT_EQ(got, step.expected) << where;
      }
      EXPECT_EQ(error, step.error) << where;
      EXPECT_EQ(dos::FilePosition(1), step.position) << where;
    }
    dos::CloseFile({1});
  }
};

Step L(std::string text, int16_t error, int32_t position) { return {Step::Line, text, error, position}; }
Step F(std::string text, int16_t error, int32_t position) { return {Step::Field, text, error, position}; }
Step E(bool end, int32_t position) { return {Step::End, end ? "T" : "F", 0, position}; }
Step B(int n, std::string text, int16_t error, int32_t position) {
  return {Step::Bytes, text, error, position, n};
}
Step S(int32_t to) { return {Step::Seek, "", 0, to, to}; }

TEST_F(TextFileRead, LinesAndTheEndOfTheData) {
  const std::string junk(300, 'x');
  const ReadCase cases[] = {
      {"A CR CR LF B", "A\r\r\nB", {L("A", 0, 3), L("", 0, 5), L("B", 62, 6), E(true, 6), L("", 62, 6)}},
      {"LF-only lines", "A\nB\n", {L("A", 0, 3), L("B", 0, 5), E(true, 5)}},
      {"empty LF lines", "\n\nC", {L("", 0, 2), L("", 0, 3), L("C", 62, 4)}},
      {"CR alone, then LF alone", "A\rB\nC", {L("A", 0, 3), L("B", 0, 5), L("C", 62, 6)}},
      {"CR LF is one line end, LF CR two", "A\r\nB\n\rC", {L("A", 0, 4), L("B", 0, 6), L("", 0, 7), L("C", 62, 8)}},
      {"LF before a Ctrl-Z", "A\n\x1a" "B\n", {L("A", 0, 3), E(true, 4)}},
      {"Ctrl-Z in the middle",
       "ONE\r\nTWO\x1aTHREE\r\n",
       {L("ONE", 0, 6), E(false, 6), L("TWO", 62, 9), E(true, 10)}},
      // A read that finds nothing before the Ctrl-Z loses the bytes that DOS
      // read ahead with it: one piece of 256 bytes, or up to the end.
      {"empty read at a Ctrl-Z near the end", "TWO\x1aTHREE\r\n", {L("TWO", 62, 4), L("", 62, 12), E(true, 12)}},
      {"empty read at a Ctrl-Z consumes one piece",
       "A\r\n\x1a" + junk + "\r\n",
       {L("A", 0, 4), L("", 62, 4 + 256), L(std::string(45, 'x'), 0, 4 + 1 + 300 + 2)}},
      {"empty file", "", {E(true, 1), L("", 62, 1), F("", 62, 1), B(2, "..", 62, 1)}},
      {"last line without CR LF", "A\r\nLAST", {L("A", 0, 4), L("LAST", 62, 8)}},
      {"CR at the very end", "A\r", {L("A", 0, 3), E(true, 3), L("", 62, 3)}},
      {"CR then Ctrl-Z", "A\r\x1a" "B", {L("A", 0, 3), E(true, 4), B(1, "B", 0, 5)}},
      {"empty lines", "\r\n\r\n", {L("", 0, 3), L("", 0, 5), L("", 62, 5)}},
      {"blanks and tabs are kept", " \tA \r\n", {L(" \tA ", 0, 7)}},
      {"NUL bytes are text", "A\0B\r\n"s, {L("A\0B"s, 0, 6)}},
      {"LF CR", "A\n\rB", {L("A", 0, 3), L("", 0, 4), L("B", 62, 5)}},
  };
  for (const ReadCase& c : cases) Run(c);
}

TEST_F(TextFileRead, Fields) {
  const ReadCase cases[] = {
      {"quoted text with a comma, then a word", "\"A,B\" , WORD\r\nNEXT",
       {F("A,B", 0, 8), F("WORD", 0, 15), L("NEXT", 62, 19)}},
      {"word with a trailing blank", "WORD ,NEXT\r\n", {F("WORD ", 0, 7), F("NEXT", 0, 13), E(true, 13)}},
      {"empty field at a comma", ",X\r\n", {F("", 0, 2), F("X", 0, 5)}},
      {"empty field at a CR", "\r\nX", {F("", 0, 3), F("X", 62, 4)}},
      {"empty quoted field", "\"\",X", {F("", 0, 4), F("X", 62, 5)}},
      {"CR and LF inside quotes", "\"A\r\nB\"\r\nC", {F("A\r\nB", 0, 9), F("C", 62, 10)}},
      {"byte after the closing quote stays", "\"AB\"X,Y", {F("AB", 0, 5), F("X", 0, 7), F("Y", 62, 8)}},
      {"LF alone ends a field", "A\nB", {F("A", 0, 3), F("B", 62, 4)}},
      {"CR without LF", "A\rB", {F("A", 0, 3), F("B", 62, 4)}},
      {"unterminated quote", "\"AB", {F("AB", 62, 4)}},
      {"tabs are not skipped", "\tA,B", {F("\tA", 0, 4)}},
      {"quote inside a word is text", "A\"B,C", {F("A\"B", 0, 5)}},
      {"Ctrl-Z ends a field", "AB\x1a,C", {F("AB", 62, 3), E(true, 4)}},
      {"empty read at a Ctrl-Z", "A,\x1aXYZ", {F("A", 0, 3), F("", 62, 7)}},
      {"fields then lines", "A, B\r\nC D\r\n", {F("A", 0, 3), L(" B", 0, 7), F("C D", 0, 12)}},
      {"blanks after a quote up to a CR LF", "\"Q\"  \r\nR", {F("Q", 0, 8), F("R", 62, 9)}},
  };
  for (const ReadCase& c : cases) Run(c);
}

TEST_F(TextFileRead, ReadsMixedWithByteTransfers) {
  const ReadCase cases[] = {
      {"bytes, line, end test, bytes", "AB\r\nCD",
       {B(2, "AB", 0, 3), L("", 0, 5), E(false, 5), B(2, "CD", 0, 7), B(1, ".", 62, 7), E(true, 7)}},
      {"end test at Ctrl-Z moves past it", "A\x1a" "B", {L("A", 62, 2), E(true, 3), B(1, "B", 0, 4)}},
      {"short read fills what there is", "XYZ", {S(2), B(4, "YZ..", 62, 4)}},
      {"seek back and read again", "L1\r\nL2\r\n",
       {L("L1", 0, 5), L("L2", 0, 9), S(1), L("L1", 0, 5), S(6), L("2", 0, 9)}},
      {"seek past the end", "AB", {S(10), E(true, 10), L("", 62, 10), B(1, ".", 62, 10)}},
      {"line read stops exactly after CR LF", "A\r\n\r\nB",
       {L("A", 0, 4), B(2, "\r\n", 0, 6), F("B", 62, 7)}},
  };
  for (const ReadCase& c : cases) Run(c);
}

// The library reads ahead 64 KiB at a time; lines, fields and byte
// transfers that cross the edge of what was read ahead must not notice.
TEST_F(TextFileRead, AcrossTheReadAhead) {
  constexpr int kEdge = 64 * 1024;
  const std::string a(kEdge - 1, 'a');
  const std::string x(70000, 'x');
  const ReadCase cases[] = {
      {"CR before the edge, LF after it", a + "\r\nB\r\n", {L(a, 0, kEdge + 2), L("B", 0, kEdge + 5)}},
      {"CR before the edge, other byte after it", a + "\rB", {L(a, 0, kEdge + 1), L("B", 62, kEdge + 2)}},
      {"LF alone before the edge", a + "\nB\n", {L(a, 0, kEdge + 1), L("B", 0, kEdge + 3)}},
      {"LF alone after the edge", a + "b\nC", {L(a + "b", 0, kEdge + 2), L("C", 62, kEdge + 3)}},
      {"a line longer than the read-ahead", x + "\r\nY", {L(x, 0, 70003), L("Y", 62, 70004)}},
      {"Ctrl-Z right at the edge", std::string(kEdge, 'z') + "\x1a" "after",
       {L(std::string(kEdge, 'z'), 62, kEdge + 1), E(true, kEdge + 2)}},
      {"quoted field across the edge", std::string(kEdge - 3, ' ') + "\"ab,cd\",e",
       {F("ab,cd", 0, kEdge + 6), F("e", 62, kEdge + 7)}},
      {"bytes across the edge, then a line",
       std::string(kEdge - 2, 'b') + "cd\r\ne",
       {B(kEdge - 3, std::string(kEdge - 3, 'b'), 0, kEdge - 2), L("bcd", 0, kEdge + 3), L("e", 62, kEdge + 4)}},
      {"line after a seek into the middle", std::string(100, 'p') + "\r\n" + x + "\r\n",
       {S(90), L(std::string(11, 'p'), 0, 103), L(x, 0, 70105)}},
  };
  for (const ReadCase& c : cases) Run(c);
}

TEST_F(TextFileRead, ManyLinesMatchTheirBytes) {
  // Lines of every length from 0 to 600, so that line ends fall on every
  // offset within a piece and across the read-ahead edge.
  std::string content;
  std::vector<std::string> lines;
  for (int round = 0; content.size() < 300000; ++round) {
    std::string line;
    for (int i = 0; i < round % 601; ++i) line += static_cast<char>('A' + (i + round) % 26);
    lines.push_back(line);
    content += line + "\r\n";
  }
  WriteHostFile("MANY.TXT", content);
  dos::OpenFile("many.txt", 1, dos::OpenMode::Input);
  ASSERT_EQ(dos::LastError(), 0);
  int64_t offset = 0;
  for (const std::string& line : lines) {
    ASSERT_FALSE(dos::AtEnd(1));
    ASSERT_EQ(dos::ReadLine(1), line);
    ASSERT_EQ(dos::LastError(), 0);
    offset += static_cast<int64_t>(line.size()) + 2;
    ASSERT_EQ(dos::FilePosition(1), offset + 1);
  }
  EXPECT_TRUE(dos::AtEnd(1));
}

TEST_F(TextFileRead, WrittenBytesAreReadBackAtOnce) {
  WriteHostFile("B.DAT", "0123456789");
  dos::OpenFile("B.DAT", 1, dos::OpenMode::Binary);
  std::string first(4, '.');
  dos::ReadBytes(1, first);
  EXPECT_EQ(first, "0123");
  dos::WriteBytes(1, "ab");
  EXPECT_EQ(dos::FilePosition(1), 7);
  EXPECT_EQ(dos::ReadLine(1), "6789");
  EXPECT_EQ(dos::LastError(), 62);
  dos::SeekTo(1, 1);
  EXPECT_EQ(dos::ReadLine(1), "0123ab6789");
  dos::SeekTo(1, 11);
  dos::WriteFileText(1, "END", true);
  EXPECT_EQ(dos::FileLength(1), 15);
  EXPECT_EQ(dos::FilePosition(1), 16);
  dos::SeekTo(1, 9);
  EXPECT_EQ(dos::ReadLine(1), "89END");
  EXPECT_EQ(dos::LastError(), 0);
  dos::CloseFile({1});
  EXPECT_EQ(ReadHostFile("B.DAT"), "0123ab6789END\r\n");
}

TEST_F(TextFileRead, LinesWrittenOverAreReadAsTheyNowStand) {
  // The reader remembers where it stopped among the line ends; a write over
  // the lines after it must make it look at them anew, however the reader
  // comes back there.
  WriteHostFile("B.DAT", "AAAA\r\nAAAA\r\nBBBBBBBB\r\nCC\r\n");
  dos::OpenFile("B.DAT", 1, dos::OpenMode::Binary);
  EXPECT_EQ(dos::ReadLine(1), "AAAA");
  EXPECT_EQ(dos::ReadLine(1), "AAAA");
  dos::WriteBytes(1, "B\nB\rBBB");
  dos::SeekTo(1, 13);
  EXPECT_FALSE(dos::AtEnd(1));
  EXPECT_EQ(dos::ReadLine(1), "B");
  EXPECT_EQ(dos::ReadLine(1), "B");
  EXPECT_EQ(dos::ReadLine(1), "BBBB");
  EXPECT_EQ(dos::FilePosition(1), 23);
  dos::CloseFile({1});
}

TEST_F(TextFileRead, WrittenLinesAndTheFileColumn) {
  dos::OpenFile("OUT.TXT", 2, dos::OpenMode::Output);
  dos::WriteFileText(2, "AB", false);
  EXPECT_EQ(dos::FileColumn(2), 2);
  dos::WriteFileText(2, "CDE", false);
  EXPECT_EQ(dos::FileColumn(2), 5);
  dos::WriteFileText(2, "F", true);
  EXPECT_EQ(dos::FileColumn(2), 0);
  dos::WriteFileText(2, "", true);
  dos::WriteFileText(2, "G", false);
  EXPECT_EQ(dos::LastError(), 0);
  dos::CloseFile({2});
  EXPECT_EQ(dos::LastError(), 0);
  EXPECT_EQ(ReadHostFile("OUT.TXT"), "ABCDEF\r\n\r\nG");
  // A new open starts at column 0 again.
  dos::OpenFile("OUT.TXT", 2, dos::OpenMode::Binary);
  EXPECT_EQ(dos::FileColumn(2), 0);
}

}  // namespace

namespace {

// A line longer than the library keeps (64 MiB) is given up with 14 as soon
// as the limit is passed, without reading on to its end (which a file of
// no line end might never reach); a line of exactly the limit is kept.
TEST_F(TextFileRead, AnOverlongLineIsDroppedWith14) {
  constexpr size_t kLimit = 64 * 1024 * 1024;
  constexpr size_t kPast = 4 * 1024 * 1024;
  {
    std::ofstream out("HUGE.TXT", std::ios::binary);
    out << "A\r\n" << std::string(kLimit, 'x') << "\r\n" << std::string(kLimit + kPast, 'y') << "\r\nB";
  }
  dos::OpenFile("HUGE.TXT", 1, dos::OpenMode::Input);
  EXPECT_EQ(dos::ReadLine(1), "A");
  const std::string kept = dos::ReadLine(1);
  EXPECT_EQ(dos::LastError(), 0);
  EXPECT_EQ(kept.size(), kLimit);
  EXPECT_EQ(dos::ReadLine(1), "");
  EXPECT_EQ(dos::LastError(), 14);
  EXPECT_EQ(dos::ErrorMessage(14), "Out of string space");
  const int64_t lineStart = 3 + kLimit + 2;
  // Stopped within a piece of read-ahead of the limit, not at the line's end.
  EXPECT_GT(dos::FilePosition(1), lineStart + static_cast<int64_t>(kLimit));
  EXPECT_LT(dos::FilePosition(1), lineStart + static_cast<int64_t>(kLimit) + 1024 * 1024);
}

}  // namespace

namespace {

// What a text line reader must give from offset at of text without Ctrl-Z:
// the line, and the offset after its line end.
// The line at offset at of text and the offset after it: up to a line end,
// or up to a Ctrl-Z, which is left in place (with 62 recorded).
struct Expected {
  std::string line;
  size_t after;
  bool atCtrlZ;
};
Expected ExpectedLine(const std::string& text, size_t at) {
  size_t end = at;
  while (end < text.size() && text[end] != '\r' && text[end] != '\n' && text[end] != 0x1A) ++end;
  if (end < text.size() && text[end] == 0x1A) return {text.substr(at, end - at), end, true};
  size_t next = end;
  if (next < text.size()) next += text[next] == '\r' && next + 1 < text.size() && text[next + 1] == '\n' ? 2 : 1;
  return {text.substr(at, end - at), next, false};
}

}  // namespace

TEST_F(TextFileRead, RandomLineEndsAndSeeksAgreeWithTheRule) {
  // CR, LF and CR LF in every mix, lines of random length around the
  // read-ahead edges, seeks and byte reads that make the reader start
  // anywhere (a line's end too), and each line taken as a new text, into a
  // reused one or as a view. In the later rounds lines hold Ctrl-Zs: AtEnd
  // takes one as the end of the data, and a line that runs into one stops
  // short of it.
  unsigned seed = 20261231;
  auto next = [&seed](unsigned range) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 8) % range;
  };
  for (int round = 0; round < 8; ++round) {
    // Lines longer than a piece in half the rounds; in the others many short
    // lines and many more seeks.
    const bool longLines = round % 2 == 0;
    const unsigned seekChance = longLines ? 50 : 8;
    const bool ctrlZs = round >= 4;
    std::string text;
    while (text.size() < 200000) {
      const unsigned kind = next(10);
      const size_t length = kind == 0 && longLines ? 70000 + next(1000) : kind < 3 ? 0 : next(kind * 20);
      text.append(length, static_cast<char>('a' + round));
      if (ctrlZs && length > 0 && next(4) == 0) text[text.size() - 1 - next(static_cast<unsigned>(length))] = 0x1A;
      const unsigned end = next(4);
      text += end == 0 ? "\r" : end == 1 ? "\n" : end == 2 ? "\r\n" : "\n\r";
    }
    WriteHostFile("RANDOM.TXT", text);
    dos::OpenFile("random.txt", 1, dos::OpenMode::Input);
    ASSERT_EQ(dos::LastError(), 0);
    size_t at = 0;
    std::string line;
    while (at < text.size()) {
      if (next(seekChance) == 0) {
        at = next(static_cast<unsigned>(text.size()));
        dos::SeekTo(1, static_cast<int32_t>(at + 1));
      } else if (next(50) == 0) {
        std::string bytes(std::min<size_t>(next(3), text.size() - at), '.');
        dos::ReadBytes(1, bytes);
        ASSERT_EQ(bytes, text.substr(at, bytes.size())) << "round " << round << " offset " << at;
        at += bytes.size();
        if (at == text.size()) break;
      }
      const std::string where = "round " + std::to_string(round) + " offset " + std::to_string(at);
      if (text[at] == 0x1A) {
        ASSERT_TRUE(dos::AtEnd(1)) << where;
        ASSERT_EQ(dos::FilePosition(1), static_cast<int32_t>(at + 2)) << where;
        ++at;
        continue;
      }
      const Expected expected = ExpectedLine(text, at);
      ASSERT_FALSE(dos::AtEnd(1)) << where;
      // The three ways of taking a line must agree everywhere.
      switch (next(3)) {
        case 0: dos::ReadLine(1, line); break;
        case 1: line = dos::ReadLine(1); break;
        default: line = std::string(dos::ReadLineView(1)); break;
      }
      ASSERT_EQ(dos::LastError(), expected.atCtrlZ ? 62 : 0) << where;
      ASSERT_EQ(line, expected.line) << where;
      ASSERT_EQ(dos::FilePosition(1), static_cast<int32_t>(expected.after + 1)) << where;
      at = expected.after;
    }
    EXPECT_TRUE(dos::AtEnd(1));
    dos::CloseFile({1});
  }
}

TEST_F(TextFileRead, AFileWrittenThroughAnotherNumberIsReadAsItNowStands) {
  // While a long file is read straight on, its next piece is read ahead
  // meanwhile; a write over that piece through another number must show.
  std::string text;
  for (int i = 0; text.size() < 200000; ++i) text += "LINE " + std::to_string(i) + "\r\n";
  WriteHostFile("LONG.TXT", text);
  dos::OpenFile("LONG.TXT", 1, dos::OpenMode::Input);
  ASSERT_EQ(dos::ReadLine(1), "LINE 0");
  dos::OpenFile("LONG.TXT", 2, dos::OpenMode::Binary);
  dos::SeekTo(2, 70001);
  dos::WriteBytes(2, "CHANGED\r\n");
  dos::CloseFile({2});
  ASSERT_EQ(dos::LastError(), 0);
  text.replace(70000, 9, "CHANGED\r\n");
  size_t at = 8;
  while (at < text.size()) {
    const Expected expected = ExpectedLine(text, at);
    ASSERT_EQ(dos::ReadLine(1), expected.line) << "offset " << at;
    at = expected.after;
  }
  dos::CloseFile({1});
}

namespace {

TEST_F(TextFileRead, ALineViewHoldsWhileOtherFilesAreReadAndWritten) {
  // A converter reads a line of one file and writes it to another: the view
  // of the first must not move meanwhile, also across a read-ahead piece.
  std::string text;
  for (int i = 0; text.size() < 200000; ++i) text += "LINE " + std::to_string(i) + "\r\n";
  WriteHostFile("SOURCE.TXT", text);
  WriteHostFile("OTHER.TXT", text);
  dos::OpenFile("SOURCE.TXT", 1, dos::OpenMode::Input);
  dos::OpenFile("OTHER.TXT", 2, dos::OpenMode::Input);
  dos::OpenFile("TARGET.TXT", 3, dos::OpenMode::Output);
  ASSERT_EQ(dos::LastError(), 0);
  std::string copied;
  for (int i = 0; !dos::AtEnd(1); ++i) {
    const std::string_view line = dos::ReadLineView(1);
    const std::string expected = "LINE " + std::to_string(i);
    std::string other;
    dos::ReadLine(2, other);
    dos::WriteFileText(3, line, true);
    ASSERT_EQ(line, expected);
    ASSERT_EQ(other, expected);
  }
  dos::CloseFile();
  EXPECT_EQ(ReadHostFile("TARGET.TXT"), text);
}

}  // namespace

namespace {

// Where a Ctrl-Z cut off text: the position of the first Ctrl-Z from the
// place a read started, when anything but more Ctrl-Zs follows it.
TEST_F(TextFileRead, TheCtrlZBeforeTextIsFound) {
  const std::string kPiece(64 * 1024, 'x');
  struct Case {
    const char* name;
    std::string content;
    int64_t from;
    int64_t expected;
  } cases[] = {
      {"no Ctrl-Z", "A\r\nB\r\n", 1, 0},
      {"Ctrl-Zs to the end", "A\r\n\x1A\x1A\x1A", 1, 0},
      {"a line after it", "A\r\n\x1A" "B\r\n", 1, 4},
      {"text right after it", "A\x1A" "B", 1, 2},
      {"text after more Ctrl-Zs", "A\x1A\x1A\x1A" "B", 1, 2},
      {"searched from where the read began", "\x1A" "A\x1A\x1A", 2, 0},
      {"text a piece later", "A\x1A" + std::string(70000, '\x1A') + "B", 1, 2},
      {"a Ctrl-Z a piece later", kPiece + "\x1A" "B", 1, 64 * 1024 + 1},
      {"from past the end", "AB", 5, 0},
  };
  for (const Case& c : cases) {
    WriteHostFile("DATA.TXT", c.content);
    dos::OpenFile("DATA.TXT", 1, dos::OpenMode::Input);
    EXPECT_EQ(dos::CtrlZBeforeText(1, c.from), c.expected) << c.name;
    EXPECT_EQ(dos::LastError(), 0) << c.name;
    dos::CloseFile({1});
  }
}

}  // namespace
