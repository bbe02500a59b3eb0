// REJOIN's program-wide state: one struct, owned by the driver and handed to
// every step by reference; its file numbers, and the one way it stops.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rejoin {

// File numbers of the three files in the library's file table.
constexpr int kSourceFile = 1;
constexpr int kSplitFile = 2;
constexpr int kMergedFile = 3;

// A record that did not put its text into the source, and why.
struct UnappliedRecord {
  enum class Reason {
    NoLineNumber,  // numbered 0 or below (or not at all)
    OutOfOrder,    // its number falls below the record's before it (other)
    Behind,        // it stands behind one that never applied (other: its split-file line)
    PastTheEnd,    // the source has fewer lines (other: how many)
    QuoteInText,   // a literal cannot hold a double quote: the old text stays
  };
  int32_t splitLine = 0;  // the record's line in the split file
  int16_t number = 0;
  Reason reason = Reason::NoLineNumber;
  int32_t other = 0;
};

struct MergeState;
// Notes a read's error other than the end of the data; true when there was one.
bool ReadFailed(MergeState& state, int file, int16_t error);

// The one way REJOIN stops before its end: the message on the screen (also
// when standard output goes to a log), exit code 1. Only the driver calls
// it; the steps return what went wrong.
[[noreturn]] void Stop(std::string_view message);

struct MergeState {
  std::string lineEnd = "\r\n";  // the source's, which the merged file keeps
  // The arguments: the source named on the command line or typed, and the
  // two names made from it.
  std::string sourceName;
  std::string splitName;
  std::string mergedName;

  // Logical lines read so far. Wider than the 16-bit record numbers, so that
  // on a source of more than 65535 lines a record still pending can never
  // come round again: lines past 32767 simply take no records.
  int32_t sourceLineNumber = 0;
  // Set when a read of the source met the end of its text. After a Ctrl-Z
  // the file goes on, so the end must be remembered, not asked again.
  bool sourceEnded = false;
  // A read of the source or the split file that failed before the end (a
  // line too long to hold, a failed read): its error and file number. The
  // line is lost to the read, so the merge cannot go on.
  int16_t readError = 0;
  int readFile = 0;
  // Where the last read of each input started (1-based): the Ctrl-Z that
  // ended its text, if one did, stands there or behind the bytes it gave.
  int64_t sourceReadFrom = 1;
  int64_t splitReadFrom = 1;
  // The Ctrl-Z of each input behind which text was left unread, 0 for none.
  int64_t sourceCtrlZ = 0;
  int64_t splitCtrlZ = 0;

  // The split record read ahead. Record numbers are 16-bit; 0 once the split
  // file is used up. A quote position of 0 makes it a comment record.
  int16_t splitRecordNumber = 0;
  int32_t splitQuotePos = 0;
  // The new text. As read it views into the split file's read-ahead, good
  // until the next operation on a file: a record for the line at hand is
  // applied before that, with no copy. A record that has to wait while the
  // source is read on is kept: its text copied into splitKept.
  std::string_view splitText;
  std::string splitKept;
  // False once the split file is used up (a record may be numbered 0 too).
  bool splitHasRecord = false;
  // A string record whose text holds a double quote: it is refused, and
  // the literal it names keeps its old text.
  bool splitRefused = false;
  // Lines of the split file read so far, the current record's line, and
  // the number of the record before it.
  int32_t splitLines = 0;
  int32_t splitRecordLine = 0;
  int16_t previousRecordNumber = 0;

  // /PO:FILE: the PO file stands in the split file's place (its name in
  // splitName, the code page of /CP:n or 0), and its records are made in
  // memory; nextRecord is the next of them to read.
  bool fromPo = false;
  int32_t codePage = 0;
  std::vector<std::string> records;
  size_t nextRecord = 0;
  // Translations that were not merged, one line each, and how many.
  std::vector<std::string> unmerged;

  // Records that never applied: all of them counted, the first few kept.
  int32_t unappliedCount = 0;
  std::vector<UnappliedRecord> unapplied;

  // The current logical line as merged so far: merged, followed by the
  // bytes of line (the logical line as read) from lineFrom on. Records work
  // from left to right, so the merged line grows at its end and what stands
  // behind a replaced literal is never moved; a line without records is
  // written straight from line.
  std::string line;
  std::string merged;
  size_t lineFrom = 0;
  // Positions in line. 32-bit: a logical line here is not bounded by 32767
  // bytes, and a wrapped position would replace the wrong literal.
  int32_t searchPos = 0;
  int32_t lengthChange = 0;
};

}  // namespace rejoin
