// The numbered files: the table of slots, reading ahead and writing behind,
// the line-end maps and the line and field readers (kept in one unit, so
// that the common way of taking a line is inlined), bytes, positions and
// lengths. Names and stamps are in file_names.cpp and file_stamps.cpp.
//
// Interface: OpenFile, OpenStreamFile, CreateOutputFile, CloseFile,
// FreeFileNumber, ReadLine, ReadLineView, ReadField, AtEnd, WriteFileText,
// FileColumn, ReadBytes, ReadBytesAt, WriteBytes, SeekTo, FileLength,
// FilePosition, FirstLineEnd, UseLineEnd, CtrlZBeforeText.
#include "common/files.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>

#include "common/console.h"
#include "common/dos_names.h"
#include "common/errors.h"
#include "common/file_table.h"
#include "common/host.h"
#include "common/line_ends.h"
#include "common/system.h"

namespace dos {

namespace {

constexpr size_t kReadAhead = 64 * 1024;
constexpr size_t kWriteBehind = 64 * 1024;
// A new file replacing an old one is sent to the disk in steps of this size.
constexpr int64_t kWriteBackStep = 1024 * 1024;
// DOS reads text ahead in pieces of this size; an empty read at a Ctrl-Z
// consumes one such piece.
constexpr int64_t kDosPiece = 256;
constexpr char kCtrlZ = 0x1A;
constexpr char kCR = 0x0D;
constexpr char kLF = 0x0A;
// The longest line or field kept: beyond it the text is dropped and 14
// ("Out of string space") is recorded, so that a file without line ends
// cannot exhaust memory.
constexpr size_t kTextLimit = 64 * 1024 * 1024;

FileTable g_table;

// The open slot of a number, or nullptr with the error recorded.
inline FileSlot* OpenSlot(int number) {
  const auto index = static_cast<unsigned>(number - 1);
  if (index >= static_cast<unsigned>(kFileSlots) || !g_table.slots[index].open) [[unlikely]] {
    RecordError(kRawBadFileNumber);
    return nullptr;
  }
  return &g_table.slots[index];
}

// Sends the write buffer to the file. The failure is kept on the slot so
// that CloseFile reports it too.
bool Flush(FileSlot& slot) {
  if (slot.pending.empty()) return true;
  const int raw = host::WriteAt(slot.handle, slot.pendingStart, slot.pending.data(), slot.pending.size(),
                                slot.seekable);
  const int64_t end = slot.pendingStart + static_cast<int64_t>(slot.pending.size());
  slot.pending.clear();
  if (raw != 0) {
    if (slot.deferredError == 0) slot.deferredError = raw;
    RecordError(raw);
    return false;
  }
  // A replacement is synced before it takes the old file's place: its bytes
  // go to the disk while the rest is still being made.
  if (!slot.newPath.empty() && end - slot.writtenBackTo >= kWriteBackStep) {
    host::StartWriteBack(slot.handle, slot.writtenBackTo, end - slot.writtenBackTo);
    slot.writtenBackTo = end;
  }
  return true;
}

// What was found in the read-ahead (Ctrl-Z, line ends) must be found anew.
inline void ReadAheadChanged(FileSlot& slot) {
  slot.ctrlZFrom = SIZE_MAX;
  slot.lineEndsReady = false;
  slot.fastFrom = slot.fastTo = 0;
  slot.cursorPosition = -1;
}

// The read-ahead pieces kept per file beyond the current one.
constexpr size_t kKeptPieces = 128;

// Makes the read-ahead cover offset: from a kept piece, or read from the
// file. Pieces of a seekable file start at multiples of their size. False
// past the end (or after a failed read, which is recorded).
[[gnu::noinline]] bool Refill(FileSlot& slot, int64_t offset) {
  if (slot.isNull) return false;
  if (!Flush(slot)) return false;
  const int64_t start = slot.seekable ? offset - offset % static_cast<int64_t>(kReadAhead) : offset;
  if (slot.seekable) {
    // A file read straight through refills one buffer in place. Once a read
    // has jumped (records taken out of order, a list read again from its
    // start), pieces are kept, and the oldest one's storage is reused.
    const bool straightOn = start == slot.cacheStart + static_cast<int64_t>(slot.cache.size());
    if (!straightOn && !slot.cache.empty()) slot.jumped = true;
    std::string spare;
    if (slot.jumped && !slot.cache.empty() && slot.cacheStart % static_cast<int64_t>(kReadAhead) == 0) {
      if (slot.pieces.size() >= kKeptPieces) {
        auto oldest = slot.pieces.begin();
        for (auto piece = slot.pieces.begin(); piece != slot.pieces.end(); ++piece)
          if (piece->second.lastUse < oldest->second.lastUse) oldest = piece;
        spare = std::move(oldest->second.bytes);
        slot.pieces.erase(oldest);
      }
      slot.pieces[slot.cacheStart] = ReadPiece{std::move(slot.cache), ++slot.useClock};
      slot.cache = std::move(spare);
    }
    if (auto kept = slot.pieces.find(start); kept != slot.pieces.end()) {
      slot.cache = std::move(kept->second.bytes);
      slot.cacheStart = start;
      ReadAheadChanged(slot);
      slot.pieces.erase(kept);
      return offset - start < static_cast<int64_t>(slot.cache.size());
    }
  }
  slot.cache.resize(kReadAhead);
  ReadAheadChanged(slot);
  size_t got = 0;
  const int raw = host::ReadAt(slot.handle, start, slot.cache.data(), kReadAhead, got);
  slot.cache.resize(got);
  slot.cacheStart = start;
  if (raw != 0) {
    RecordError(raw);
    slot.cache.clear();
    return false;
  }
  return offset - start < static_cast<int64_t>(got);
}

// The byte at offset, or -1 past the end (or after a failed read).
inline int ByteAt(FileSlot& slot, int64_t offset) {
  if (offset < slot.cacheStart || static_cast<uint64_t>(offset - slot.cacheStart) >= slot.cache.size()) {
    if (offset < 0 || !Refill(slot, offset)) return -1;
  }
  return static_cast<unsigned char>(slot.cache[static_cast<size_t>(offset - slot.cacheStart)]);
}

// The index in the read-ahead of the first Ctrl-Z at or after index (the
// size of the read-ahead when there is none), searched once per piece read.
size_t NextCtrlZ(FileSlot& slot, size_t index) {
  if (index < slot.ctrlZFrom || index > slot.ctrlZAt) {
    const void* found = std::memchr(slot.cache.data() + index, kCtrlZ, slot.cache.size() - index);
    slot.ctrlZFrom = index;
    slot.ctrlZAt = found != nullptr ? static_cast<size_t>(static_cast<const char*>(found) - slot.cache.data())
                                    : slot.cache.size();
  }
  return slot.ctrlZAt;
}

// Marks the line ends of the read-ahead in its bit maps; a piece with no
// Ctrl-Z needs no search for one.
[[gnu::noinline]] void MarkLineEnds(FileSlot& slot) {
  const size_t count = slot.cache.size();
  slot.lineLasts.resize(count / 64 + 1);
  slot.pairLasts.resize(count / 64 + 1);
  if (!line_ends::MarkLineEnds(slot.cache.data(), count, slot.lineLasts.data(), slot.pairLasts.data())) {
    slot.ctrlZFrom = 0;
    slot.ctrlZAt = count;
  }
  slot.lineEndsReady = true;
}

// The place in the maps of the line ends at or after index (which lies in
// the read-ahead).
inline LineCursor CursorAt(const FileSlot& slot, size_t index) {
  const size_t word = index / 64;
  const uint64_t from = ~uint64_t{0} << (index % 64);
  // An LF at index is no pair's: its CR is not part of what follows.
  return {word, slot.lineLasts[word] & from, slot.pairLasts[word] & (from << 1)};
}

// Moves the cursor on to the next line end that starts before limit;
// false when there is none.
inline bool FindLineEnd(const FileSlot& slot, LineCursor& cursor, size_t limit) {
  while (cursor.bits == 0) {
    if (++cursor.word * 64 >= limit) return false;
    cursor.bits = slot.lineLasts[cursor.word];
    cursor.pairs = slot.pairLasts[cursor.word];
  }
  return true;
}

// The index of the line end's last byte at the cursor, and of its first.
inline size_t LastOfLineEnd(const LineCursor& cursor) {
  return cursor.word * 64 + static_cast<size_t>(std::countr_zero(cursor.bits));
}
inline size_t FirstOfLineEnd(const LineCursor& cursor) {
  const auto bit = static_cast<unsigned>(std::countr_zero(cursor.bits));
  return cursor.word * 64 + bit - ((cursor.pairs >> bit) & 1);
}

// The index in the read-ahead of the first CR or LF at or after index (which
// lies within it), marking the piece's line ends first when that is still to
// do: either ends a text line (a CR LF pair is one line end). The size when
// none.
size_t MarkedLineEnd(FileSlot& slot, size_t index) {
  if (!slot.lineEndsReady) MarkLineEnds(slot);
  LineCursor cursor = CursorAt(slot, index);
  if (!FindLineEnd(slot, cursor, slot.cache.size())) return slot.cache.size();
  return FirstOfLineEnd(cursor);
}

int64_t Length(FileSlot& slot) {
  if (slot.isNull) return 0;
  int64_t size = 0;
  Flush(slot);  // a failure is recorded; the size is still the file's
  const int raw = host::Size(slot.handle, size);
  if (raw != 0) RecordError(raw);
  return size;
}

// Writes bytes and then more (a line end, say) at the position: collected
// for a regular file, each part passed on at once to a device.
void Write(FileSlot& slot, std::string_view bytes, std::string_view more = {}) {
  if (slot.isNull || (bytes.empty() && more.empty())) return;
  if (!slot.writable) {
    RecordError(kRawAccessDenied);
    return;
  }
  // What was read ahead may now be stale.
  if (!slot.cache.empty() || !slot.pieces.empty()) DropReadAhead(slot);
  if (!slot.regular) {
    for (const std::string_view part : {bytes, more}) {
      if (part.empty()) continue;
      const int raw = host::WriteAt(slot.handle, slot.position, part.data(), part.size(), slot.seekable);
      if (raw != 0) {
        RecordError(raw);
        continue;
      }
      slot.position += static_cast<int64_t>(part.size());
    }
    return;
  }
  if (!slot.pending.empty() && slot.pendingStart + static_cast<int64_t>(slot.pending.size()) != slot.position)
    Flush(slot);
  if (slot.pending.empty()) slot.pendingStart = slot.position;
  slot.pending.append(bytes);
  if (!more.empty()) slot.pending.append(more);
  if (slot.pending.size() >= kWriteBehind) Flush(slot);
  slot.position += static_cast<int64_t>(bytes.size() + more.size());
}

// After a read found nothing to deliver at a Ctrl-Z: DOS's read-ahead piece
// is gone all the same.
void ConsumePiece(FileSlot& slot, int64_t from) {
  int64_t end = from;
  while (end < from + kDosPiece && ByteAt(slot, end) >= 0) ++end;
  slot.position = end;
}

// Appends count bytes to a line or field unless that makes it too long;
// then the text is given up once and for all and 14 is recorded.
void Keep(std::string& text, const char* bytes, size_t count, bool& tooLong) {
  if (tooLong) return;
  if (text.size() + count > kTextLimit) {
    tooLong = true;
    std::string().swap(text);
    RecordError(kRawNoBufferMemory);
    return;
  }
  text.append(bytes, count);
}

void CloseSlot(FileSlot& slot) {
  if (!slot.open) return;
  if (!slot.newPath.empty()) {
    // A replacement closed without being committed is given up: its new
    // file goes, and the old one stays as it was.
    host::Close(slot.handle);
    host::Unlink(slot.newPath);
    host::KeepOnInterrupt(slot.newPath);
    names::DropCache();
  } else if (!slot.isNull) {
    Flush(slot);
    if (slot.deferredError != 0) RecordError(slot.deferredError);
    const int raw = host::Close(slot.handle);
    if (raw != 0) RecordError(raw);
  }
  slot = FileSlot{};
}

void MarkChanged() { names::DropCache(); }

// Collected writes reach their files however the program ends normally,
// also by a return from main without EndProgram or CloseFile.
void FlushAtExit() {
  static const bool registered = std::atexit([] {
    DiscardAllReplacements();
    FlushAllFiles();
  }) == 0;
  (void)registered;
}

}  // namespace

FileTable& TheFileTable() { return g_table; }

bool FlushWrites(FileSlot& slot) { return Flush(slot); }

FileSlot* SlotToOpen(int number) {
  if (number < 1 || number > kFileSlots) {
    RecordError(kRawBadFileNumber);
    return nullptr;
  }
  FileSlot& slot = g_table.slots[number - 1];
  if (slot.open) {
    RecordError(kRawNumberInUse);
    return nullptr;
  }
  return &slot;
}

bool ResolveToOpen(std::string_view name, names::Resolved& resolved) {
  if (names::HasWildcards(name)) {
    RecordError(kRawBadName);
    return false;
  }
  resolved = names::Resolve(name);
  if (resolved.kind == names::Resolved::Kind::Failed) {
    RecordError(resolved.raw);
    return false;
  }
  return true;
}

void NoteOutputOpened() {
  MarkChanged();
  FlushAtExit();
}

void DropReadAhead(FileSlot& slot) {
  slot.cache.clear();
  // Clearing a map that once held pieces wipes its buckets: only when needed.
  if (!slot.pieces.empty()) slot.pieces.clear();
  ReadAheadChanged(slot);
}

void FlushAllFiles() {
  for (FileSlot& slot : g_table.slots)
    if (slot.open && !slot.isNull) Flush(slot);
}

namespace {
// Opens the name under the number for the mode, with the host's way of
// opening or creating it.
void OpenWith(std::string_view name, int number, OpenMode mode, host::Access access) {
  ClearError();
  FileSlot* free = SlotToOpen(number);
  if (free == nullptr) return;
  FileSlot& slot = *free;
  if (mode != OpenMode::Input && mode != OpenMode::Output && mode != OpenMode::Binary) {
    RecordError(kRawBadMode);
    return;
  }
  names::Resolved resolved;
  if (!ResolveToOpen(name, resolved)) return;
  FileSlot opened;
  opened.open = true;
  opened.writable = mode != OpenMode::Input;
  if (resolved.kind == names::Resolved::Kind::NullDevice) {
    // The null device is always there, so it is never new.
    if (access == host::Access::CreateNew) {
      RecordError(kRawAccessDenied);
      return;
    }
    opened.isNull = true;
    slot = std::move(opened);
    return;
  }
  if (!resolved.directoryFound) {
    RecordError(kRawNoSuchPath);
    return;
  }
  bool regular = true;
  const int raw = host::Open(resolved.path, access, opened.handle, regular);
  if (raw != 0) {
    if (raw == kRawNotRegular)
      WriteErrorLine(ProgramName() + ": " + std::string(name) + " is a pipe, socket or device, not a file: not read");
    RecordError(raw);
    return;
  }
  if (mode != OpenMode::Output && regular) {
    host::Identity identity;
    if (host::IdentityOfHandle(opened.handle, identity) == 0)
      g_table.firstRead.emplace(host::FinalPath(resolved.path), identity);
  }
  if (mode != OpenMode::Input) NoteOutputOpened();
  opened.regular = regular;
  opened.seekable = regular;
  slot = std::move(opened);
}
}  // namespace

void OpenFile(std::string_view name, int number, OpenMode mode) {
  OpenWith(name, number, mode,
           mode == OpenMode::Input    ? host::Access::Read
           : mode == OpenMode::Output ? host::Access::Create
                                      : host::Access::ReadWrite);
}

void OpenStreamFile(std::string_view name, int number) {
  OpenWith(name, number, OpenMode::Input, host::Access::ReadStream);
}

void CreateOutputFile(std::string_view name, int number, bool mustBeNew) {
  OpenWith(name, number, OpenMode::Output, mustBeNew ? host::Access::CreateNew : host::Access::CreateNoLink);
}

void CloseFile(std::initializer_list<int> numbers) {
  ClearError();
  if (numbers.size() == 0) {
    for (FileSlot& slot : g_table.slots) CloseSlot(slot);
    return;
  }
  for (int number : numbers) {
    if (FileSlot* slot = OpenSlot(number)) CloseSlot(*slot);
  }
}

int FreeFileNumber() {
  for (int number = 1; number <= kFileSlots; ++number)
    if (!g_table.slots[number - 1].open) return number;
  return 0;
}

namespace {

// The common case of a line: the whole line and its line end are in the
// read-ahead, with no Ctrl-Z before them, and what is found once per piece
// (line ends, the next Ctrl-Z) is at hand: the fast window. Gives the line as
// a view into the read-ahead and moves past it; false (nothing moved)
// otherwise.
[[gnu::always_inline]] inline bool LineInReadAhead(FileSlot& slot, std::string_view& line) {
  const auto offset = static_cast<uint64_t>(slot.position - slot.cacheStart);  // huge when before it
  // Straight on from the last line, its place in the maps is at hand: the
  // chain from one line to the next is then one bit cleared, not a position
  // turned into an index and map words. That line lay in the fast window, so
  // this one starts in it.
  LineCursor cursor;
  if (slot.position == slot.cursorPosition) [[likely]] {
    cursor = slot.cursor;
  } else {
    if (offset - slot.fastFrom >= slot.fastTo - slot.fastFrom) return false;
    cursor = CursorAt(slot, offset);
  }
  // The first byte of the line end must lie before fastTo, so that the byte
  // after it is at hand; an LF at fastTo ending a pair is left to the slow way.
  if (!FindLineEnd(slot, cursor, slot.fastTo)) return false;
  const size_t last = LastOfLineEnd(cursor);
  if (last >= slot.fastTo) return false;
  line = std::string_view(slot.cache.data() + offset, FirstOfLineEnd(cursor) - offset);
  slot.position = slot.cacheStart + static_cast<int64_t>(last) + 1;
  slot.cursorPosition = slot.position;
  cursor.bits &= cursor.bits - 1;
  slot.cursor = cursor;
  return true;
}

// Any other line, put together in line: one that runs across pieces of the
// read-ahead or ends at a Ctrl-Z or the end of the file.
[[gnu::noinline]] void ReadLineSlowly(FileSlot& slot, std::string& line) {
  // First a piece's line ends and its next Ctrl-Z: with them found, the
  // line may be one for the common way after all.
  const auto offset = static_cast<uint64_t>(slot.position - slot.cacheStart);
  if (offset < slot.cache.size()) {
    if (!slot.lineEndsReady) MarkLineEnds(slot);
    // A CR as the last byte needs the next piece to tell CR LF from CR.
    slot.fastFrom = offset;
    slot.fastTo = std::min(NextCtrlZ(slot, offset), slot.cache.size() - 1);
    if (std::string_view whole; LineInReadAhead(slot, whole)) {
      line.assign(whole);
      return;
    }
  }
  line.clear();
  const int64_t start = slot.position;
  int64_t at = start;
  bool tooLong = false;
  for (;;) {
    if (ByteAt(slot, at) < 0) {  // the physical end, or a failed read (already recorded)
      RecordError(kRawShortRead);
      slot.position = at;
      return;
    }
    // Scan what is read ahead for the CR or LF that ends the line and for a
    // Ctrl-Z that ends the data before it.
    const size_t offset = static_cast<size_t>(at - slot.cacheStart);
    const char* begin = slot.cache.data() + offset;
    const size_t available = slot.cache.size() - offset;
    const size_t endIndex = MarkedLineEnd(slot, offset);
    const char* end = endIndex < slot.cache.size() ? slot.cache.data() + endIndex : nullptr;
    size_t take = end != nullptr ? static_cast<size_t>(end - begin) : available;
    const bool ctrlZ = NextCtrlZ(slot, offset) - offset < take;
    if (ctrlZ) take = NextCtrlZ(slot, offset) - offset;
    Keep(line, begin, take, tooLong);
    at += static_cast<int64_t>(take);
    if (tooLong) {  // given up: reading on to the line's end may never end
      slot.position = at;
      return;
    }
    if (ctrlZ) {
      RecordError(kRawShortRead);
      if (at == start) {
        ConsumePiece(slot, start);
      } else {
        slot.position = at;
      }
      return;
    }
    if (end != nullptr) {
      ++at;
      if (*end == kCR && ByteAt(slot, at) == kLF) ++at;
      slot.position = at;
      return;
    }
  }
}

}  // namespace

void ReadLine(int number, std::string& line) {
  ClearError();
  FileSlot* slot = OpenSlot(number);
  if (slot == nullptr) {
    line.clear();
    return;
  }
  std::string_view whole;
  if (LineInReadAhead(*slot, whole)) {
    // Appending to the emptied text is the cheapest copy a string offers.
    line.clear();
    line.append(whole);
    return;
  }
  ReadLineSlowly(*slot, line);
}

std::string ReadLine(int number) {
  std::string line;
  ReadLine(number, line);
  return line;
}

namespace {
// Apart, so that the common way needs no frame of its own.
[[gnu::noinline]] std::string_view LineViewSlowly(int number) {
  FileSlot* slot = OpenSlot(number);
  if (slot == nullptr) return {};
  ReadLineSlowly(*slot, slot->lineSpill);
  return slot->lineSpill;
}
}  // namespace

std::string_view ReadLineView(int number) {
  ClearError();
  // A slot that is not open has an empty fast window: the slow way finds out.
  const auto index = static_cast<unsigned>(number - 1);
  if (index < static_cast<unsigned>(kFileSlots)) {
    if (std::string_view whole; LineInReadAhead(g_table.slots[index], whole)) return whole;
  }
  return LineViewSlowly(number);
}

std::string ReadField(int number) {
  ClearError();
  FileSlot* slot = OpenSlot(number);
  if (slot == nullptr) return {};
  const int64_t start = slot->position;
  int64_t at = start;
  while (ByteAt(*slot, at) == ' ') ++at;
  std::string field;
  bool tooLong = false;
  auto keep = [&](int byte) {
    const char c = static_cast<char>(byte);
    Keep(field, &c, 1, tooLong);
  };
  auto endOfData = [&](int byte) {
    RecordError(kRawShortRead);
    if (field.empty() && byte == kCtrlZ && at == start) {
      ConsumePiece(*slot, start);
    } else {
      slot->position = at;
    }
    return field;
  };
  int byte = ByteAt(*slot, at);
  if (byte < 0 || byte == kCtrlZ) return endOfData(byte);
  if (byte == '"') {
    ++at;
    for (;;) {
      byte = ByteAt(*slot, at);
      if (byte < 0 || byte == kCtrlZ) return endOfData(byte);
      ++at;
      if (byte == '"') break;
      keep(byte);
    }
    while (ByteAt(*slot, at) == ' ') ++at;
    byte = ByteAt(*slot, at);
  } else {
    for (;;) {
      byte = ByteAt(*slot, at);
      if (byte < 0 || byte == kCtrlZ) return endOfData(byte);
      if (byte == ',' || byte == kCR || byte == kLF) break;
      keep(byte);
      ++at;
    }
  }
  if (byte == ',' || byte == kLF) {
    ++at;
  } else if (byte == kCR) {
    ++at;
    if (ByteAt(*slot, at) == kLF) ++at;
  }
  slot->position = at;
  return field;
}

namespace {
[[gnu::noinline]] bool AtEndSlowly(int number) {
  FileSlot* open = OpenSlot(number);
  if (open == nullptr) return true;
  FileSlot& slot = *open;
  const int byte = ByteAt(slot, slot.position);
  // A failed read is no end: the caller learns of it from LastError, and a
  // reader that goes on meets the error again instead of a short text.
  if (byte < 0) return RawError() == 0;
  if (byte == kCtrlZ) {
    ++slot.position;
    return true;
  }
  return false;
}
}  // namespace

bool AtEnd(int number) {
  ClearError();
  // Within the read-ahead, only a Ctrl-Z is the end. A slot that is not open
  // has nothing read ahead: the slow way finds out.
  const auto index = static_cast<unsigned>(number - 1);
  if (index < static_cast<unsigned>(kFileSlots)) {
    const FileSlot& slot = g_table.slots[index];
    const auto offset = static_cast<uint64_t>(slot.position - slot.cacheStart);
    // The fast window holds no Ctrl-Z: no byte need be looked at there.
    if (offset - slot.fastFrom < slot.fastTo - slot.fastFrom) return false;
    if (offset < slot.cache.size() && slot.cache[offset] != kCtrlZ) return false;
  }
  return AtEndSlowly(number);
}

void WriteFileText(int number, std::string_view text, bool lineEnd) {
  ClearError();
  FileSlot* slot = OpenSlot(number);
  if (slot == nullptr) return;
  if (lineEnd) {
    Write(*slot, text, slot->lineEnd);
    slot->column = 0;
  } else {
    Write(*slot, text);
    slot->column += static_cast<int32_t>(text.size());
  }
}

int32_t FileColumn(int number) {
  if (number < 1 || number > kFileSlots) return 0;
  return g_table.slots[number - 1].column;
}

void ReadBytes(int number, std::string& destination) {
  ClearError();
  FileSlot* slot = OpenSlot(number);
  if (slot == nullptr) return;
  size_t got = 0;
  while (got < destination.size()) {
    const int byte = ByteAt(*slot, slot->position);
    if (byte < 0) break;
    // Take as much of the read-ahead as fits in one go.
    const size_t offset = static_cast<size_t>(slot->position - slot->cacheStart);
    const size_t take = std::min(destination.size() - got, slot->cache.size() - offset);
    std::copy_n(slot->cache.data() + offset, take, destination.data() + got);
    got += take;
    slot->position += static_cast<int64_t>(take);
  }
  if (got < destination.size()) RecordError(kRawShortRead);
}

void ReadBytesAt(int number, int64_t position, std::string& destination) {
  SeekTo(number, position);
  if (RawError() != 0) return;
  ReadBytes(number, destination);
}

void WriteBytes(int number, std::string_view source) {
  ClearError();
  if (FileSlot* slot = OpenSlot(number)) Write(*slot, source);
}

void SeekTo(int number, int64_t position) {
  ClearError();
  FileSlot* slot = OpenSlot(number);
  if (slot == nullptr) return;
  if (position < 1) {
    RecordError(kRawBadRecordNumber);
    return;
  }
  slot->position = position - 1;
}

int64_t FileLength(int number) {
  ClearError();
  FileSlot* slot = OpenSlot(number);
  if (slot == nullptr) return 0;
  return Length(*slot);
}

int64_t FilePosition(int number) {
  if (number < 1 || number > kFileSlots || !g_table.slots[number - 1].open) return 0;
  return g_table.slots[number - 1].position + 1;
}

std::string FirstLineEnd(int number) {
  ClearError();
  FileSlot* slot = OpenSlot(number);
  if (slot == nullptr) return "\r\n";
  for (int64_t at = 0;; ++at) {
    const int byte = ByteAt(*slot, at);
    if (byte < 0 || byte == kCtrlZ || byte == kCR) return "\r\n";
    if (byte == kLF) return "\n";
  }
}

void UseLineEnd(int number, std::string_view lineEnd) {
  ClearError();
  if (FileSlot* slot = OpenSlot(number)) slot->lineEnd = lineEnd;
}

int64_t CtrlZBeforeText(int number, int64_t from) {
  constexpr int64_t kPiece = 64 * 1024;
  const int64_t length = FileLength(number);
  if (RawError() != 0) return 0;
  int64_t ctrlZ = 0;
  std::string piece;
  for (int64_t at = std::max<int64_t>(from, 1); at <= length; at += static_cast<int64_t>(piece.size())) {
    piece.assign(static_cast<size_t>(std::min(kPiece, length - at + 1)), '\0');
    ReadBytesAt(number, at, piece);
    if (RawError() != 0) return 0;
    size_t index = 0;
    if (ctrlZ == 0) {
      index = piece.find(kCtrlZ);
      if (index == std::string::npos) continue;
      ctrlZ = at + static_cast<int64_t>(index);
    }
    if (piece.find_first_not_of(kCtrlZ, index) != std::string::npos) return ctrlZ;
  }
  return 0;
}

}  // namespace dos
