// BASSPLIT's program-wide state: one struct, owned by the driver and handed
// to every step by reference; its arguments, its file numbers, and the one
// way it stops.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bassplit {

// File numbers in the library's file table, as REJOIN numbers the same files.
constexpr int kSourceFile = 1;
constexpr int kSplitFile = 2;
// The split file as it stands before the run, read to compare.
constexpr int kEarlierSplitFile = 3;

// REJOIN's record numbers are 16-bit and only positive ones apply.
constexpr int32_t kLastNumberedLine = 32767;

// What the user asked to be split.
struct SplitOptions {
  bool literals = true;
  bool comments = true;
  int32_t minLength = 0;  // literals shorter than this are not asked for
  bool listLeftOut = false;
  // Replace a split file that differs from the new one (it may hold edits).
  bool force = false;
  // Write a PO template for translators instead of the split file, the
  // source read in this DOS code page (0: the default).
  bool po = false;
  int32_t codePage = 0;
};

// A text that was asked for but has no record: REJOIN would not put it back
// in its place. Where it is in the source, and why.
struct LeftOutText {
  enum class Reason {
    OtherPlace,       // REJOIN would take the text from elsewhere (otherLine, otherColumn)
    NoClosingQuote,   // a literal left open while the line goes on
    LineGoesOn,       // a comment behind which the line goes on
    QuoteInComment,   // a record cannot hold a double quote
    LineFeed,         // nor a line end
    RealignElsewhere, // a new length would make REJOIN move other text (at otherLine, otherColumn)
    JoinsRem,         // a longer text would make REJOIN join that REM to the word before it
  };
  bool literal = true;
  int32_t line = 0;    // physical line of the source
  int32_t column = 0;
  Reason reason = Reason::OtherPlace;
  int32_t otherLine = 0;
  int32_t otherColumn = 0;
};

// The one way BASSPLIT stops before its end: the message on the screen
// (also when standard output goes to a log), exit code 1. Only the driver
// calls it; the steps return what went wrong.
[[noreturn]] void Stop(std::string_view message);

struct Bassplit {
  // The arguments: the source, the split file's name made from it, and what
  // to split.
  std::string sourceName;
  std::string splitName;
  SplitOptions options;

  // Logical lines (REJOIN's numbering) and physical lines read so far.
  int32_t logicalLines = 0;
  int32_t physicalLines = 0;
  // Set when a read of the source met the end of its text; where the read
  // that met it started; the Ctrl-Z behind which text was left, 0 for none.
  bool sourceEnded = false;
  int64_t sourceReadFrom = 1;
  int64_t sourceCtrlZ = 0;

  // An earlier split file, compared with the new records as they are
  // written: open (file 3) while it matches so far; differs once it does
  // not; earlierError when it could not be read.
  bool comparing = false;
  bool earlierDiffers = false;
  int16_t earlierError = 0;
  // The physical line of a NUL byte: the source is no text file.
  int32_t nulLine = 0;

  // Records written, by kind; passing records are literals that were not
  // asked for but stand in front of one that was.
  int32_t literalRecords = 0;
  int32_t passingRecords = 0;
  int32_t commentRecords = 0;

  std::vector<LeftOutText> leftOut;
  // Texts asked for in lines that REJOIN's record numbers cannot reach, and
  // the physical line where the first of them stands.
  int32_t beyondLastLine = 0;
  int32_t firstLineBeyond = 0;

  int exitCode = 0;
};

}  // namespace bassplit
