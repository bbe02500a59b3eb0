// The file table behind the numbered files. Internal to common/.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/dos_names.h"
#include "common/files.h"
#include "common/host.h"

namespace dos {

// A piece of a file read earlier, kept so that reads that jump about (the
// records of a database) are served from memory.
struct ReadPiece {
  std::string bytes;
  uint64_t lastUse = 0;
};

// A place in the line-end maps of the read-ahead: the bits of word word not
// yet passed, and that word's pair bits.
struct LineCursor {
  size_t word = 0;
  uint64_t bits = 0;
  uint64_t pairs = 0;
};

struct FileSlot {
  bool open = false;
  bool isNull = false;    // the NUL device: writes vanish, reads find nothing
  bool writable = false;
  bool regular = true;    // a regular file: writes may be collected
  bool seekable = true;
  int handle = -1;
  int64_t position = 0;   // offset of the next transfer
  int32_t column = 0;     // characters since the last line end written
  std::string lineEnd = "\r\n";  // what ends each line written
  std::string cache;      // bytes read ahead, starting at cacheStart
  int64_t cacheStart = 0;
  // The first Ctrl-Z in the read-ahead at or after index ctrlZFrom is at
  // index ctrlZAt (the size when there is none); ctrlZFrom is SIZE_MAX
  // until a search is made.
  size_t ctrlZFrom = SIZE_MAX;
  size_t ctrlZAt = 0;
  // One bit per byte of the read-ahead: in lineLasts set at the last byte of
  // each line end (an LF, or a CR with no LF after it), in pairLasts at the
  // LF of each CR LF pair. Made once per piece (lineEndsReady), so finding a
  // line's end is a bit search, not a byte scan.
  std::vector<uint64_t> lineLasts;
  std::vector<uint64_t> pairLasts;
  bool lineEndsReady = false;
  // Lines that start at an index from fastFrom on and end before fastTo are
  // taken the common way (line ends marked, no Ctrl-Z before fastTo, the
  // byte after the line end at hand); an empty window when unknown.
  size_t fastFrom = 0;
  size_t fastTo = 0;
  // Where the common way stopped, while position is still cursorPosition.
  int64_t cursorPosition = -1;
  LineCursor cursor;
  std::string lineSpill;  // a line read across pieces, for ReadLineView
  std::unordered_map<int64_t, ReadPiece> pieces;  // earlier read-ahead by start
  uint64_t useClock = 0;
  bool jumped = false;    // a read went elsewhere than straight on: keep pieces
  std::string pending;    // bytes not yet written, starting at pendingStart
  int64_t pendingStart = 0;
  int deferredError = 0;  // a failed collected write, reported again at close
  // A replacement (common/replacement.h): written under newPath, which takes
  // the name replaces only once everything is written.
  std::string newPath;
  std::string replaces;
  host::Identity replacedFile;  // what replaces held when the text read from it was read
  int64_t writtenBackTo = 0;  // the new file's bytes up to here are on their way to the disk
};

struct FileTable {
  std::array<FileSlot, kFileSlots> slots;
  // The file that each path (links followed) held when this run first read
  // it, so that a replacement can tell that it still replaces that text.
  std::unordered_map<std::string, host::Identity> firstRead;
};

FileTable& TheFileTable();
// Forgets what was read ahead (the file may have changed).
void DropReadAhead(FileSlot& slot);
// Sends every collected write to its file (before a program runs, at exit).
void FlushAllFiles();
// The free slot of a number to open; nullptr (recorded) when the number is
// invalid or in use.
FileSlot* SlotToOpen(int number);
// A name resolved for opening or creating a file; false (recorded) for a
// name with wildcards or one that leads nowhere.
bool ResolveToOpen(std::string_view name, names::Resolved& resolved);
// Sends the slot's collected writes; false (recorded) when they failed.
bool FlushWrites(FileSlot& slot);
// A file was created or opened for writing: directory listings may be stale,
// and collected writes must reach the disk at exit.
void NoteOutputOpened();
// Removes the new files of replacements never committed: a program that
// ends without committing one has not finished it (replacement.cpp).
void DiscardAllReplacements();

}  // namespace dos
