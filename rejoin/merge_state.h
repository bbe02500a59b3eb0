// REJOIN's program-wide state: one struct, owned by the driver and handed to
// every step by reference.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace rejoin {

// File numbers of the three files in the library's file table.
constexpr int kSourceFile = 1;
constexpr int kSplitFile = 2;
constexpr int kMergedFile = 3;

// "Input past end": a read found the end of the data (or a Ctrl-Z).
constexpr int16_t kInputPastEnd = 62;

struct MergeState;
// Notes a read's error other than the end of the data; true when there was one.
bool ReadFailed(MergeState& state, int file, int16_t error);

struct MergeState {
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
