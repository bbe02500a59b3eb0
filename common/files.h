// The file table of 15 numbered slots and the file-system operations, all in
// DOS terms: DOS names, 1-based positions, LastError. Every operation here
// starts by setting LastError to 0 (the Guarded ones leave it alone).
//
// Reads are served from a read-ahead buffer and writes to regular files are
// collected in a write buffer, so a text file costs a few system calls, not
// one per line; the logical position is always exact. A write that fails when
// the buffer goes to the disk is recorded by the operation that sent it there
// and again by CloseFile, so a program that checks LastError after CloseFile
// never mistakes a full disk for success. Writes to a device (a terminal,
// /dev/full) are passed on at once.
#pragma once
#include <cstdint>
#include <ctime>
#include <initializer_list>
#include <string>
#include <string_view>

namespace dos {

constexpr int kFileSlots = 15;

enum class OpenMode { Input, Output, Binary };

// Input and Binary take a regular file (or NUL) only: a pipe, socket or
// device, which may never end, is refused with access denied, and a line on
// standard error names it.
void OpenFile(std::string_view name, int number, OpenMode mode);
// Opens for input a file, or a pipe or FIFO whose writer ends it (a
// description file that a shell hands over as <(...)).
void OpenStreamFile(std::string_view name, int number);
// Closes the numbers given; no numbers closes all 15.
void CloseFile(std::initializer_list<int> numbers = {});
// Lowest free file number, 0 when all are in use.
int FreeFileNumber();

// The next text line without its line end: a CR LF pair, a lone CR or a
// lone LF ends it; a Ctrl-Z or the end of the file ends the data.
std::string ReadLine(int number);
// The same into a text whose storage is reused: for reading many lines.
void ReadLine(int number, std::string& line);
// The same as a view, valid until the next operation on the same file
// number or the next program run (other files may be read and written
// meanwhile): for reading many lines with no copy at all.
std::string_view ReadLineView(int number);
std::string ReadField(int number);
// True at the end of the data (the physical end or a Ctrl-Z). A read that
// fails is never taken for the end: AtEnd is then false with LastError set,
// as ReadLine, ReadField and ReadBytes report it too.
bool AtEnd(int number);
void WriteFileText(int number, std::string_view text, bool lineEnd);
// Characters written to the file since its last line end.
int32_t FileColumn(int number);

// Fill destination (its current length) from the current position, or from a
// 1-based position. Lengths and positions are 64-bit: a file of gigabytes
// is measured as it is, never wrapped.
void ReadBytes(int number, std::string& destination);
void ReadBytesAt(int number, int64_t position, std::string& destination);
void WriteBytes(int number, std::string_view source);
void SeekTo(int number, int64_t position);  // 1-based
int64_t FileLength(int number);
// The 1-based position of the next transfer.
int64_t FilePosition(int number);

// The line end of a text file's first line, for a file rewritten in its own
// style: "\n" for an LF alone, "\r\n" otherwise (a CR LF, a lone CR, no
// line end at all). The position is not moved; LastError after a failed read.
std::string FirstLineEnd(int number);
// Every line written to the file from now on ends with lineEnd (CR LF
// until this is called).
void UseLineEnd(int number, std::string_view lineEnd);

// What a Ctrl-Z left unread: reading takes a Ctrl-Z for the end of a text,
// so whatever stands behind it never reaches a program. The 1-based
// position of the first Ctrl-Z at or after from (where the read that met
// the end started) when anything other than further Ctrl-Zs follows it; 0
// when the text ran to the physical end or only Ctrl-Zs follow, and after a
// failed read (LastError).
int64_t CtrlZBeforeText(int number, int64_t from);

// A directory search for files (not directories); wildcards * and ? in the
// last component. False with LastError set when the look itself failed (a
// name that could not be examined is not known to be absent).
bool FileExists(std::string_view name);
void DeleteFile(std::string_view name);
// Never replaces an existing file (access denied, as on DOS).
void RenameFile(std::string_view oldName, std::string_view newName);
// The name with its last component spelled as the existing file on disk
// spells it (names match without regard to case); the name itself when no
// such file exists. For writing a file anew under its own spelling.
std::string ExistingName(std::string_view name);
// True when both names are existing files and are one and the same file on
// the host (through a drive, a link, or another way of writing the path).
bool SameFile(std::string_view first, std::string_view second);

// The same under the critical-error guard: a failing drive gives false or
// leaves the file; LastError is left alone.
bool GuardedFileExists(std::string_view name);
void GuardedDeleteFile(std::string_view name);

// The date and time words of the first file that a directory search finds
// (wildcards allowed); false when none matches.
struct DosStamp {
  uint16_t date = 0;  // bits 15-9 year-1980, 8-5 month, 4-0 day
  uint16_t time = 0;  // bits 15-11 hour, 10-5 minute, 4-0 seconds/2
};
bool FindFileStamp(std::string_view name, DosStamp& stamp);
// A host time as DOS keeps it: local time, 1980 to 2107, even seconds.
bool StampOf(time_t seconds, DosStamp& stamp);

// Creates an empty file that must not exist yet; a link standing in its
// place is not followed. False (with LastError) when it exists or fails.
bool CreateNewFile(std::string_view name);
// Opens a file for output under the number as OpenFile does, except that a
// link standing in its place is never followed: it is refused with access
// denied. With mustBeNew the file must not exist yet (access denied when
// anything stands under the name, NUL too).
void CreateOutputFile(std::string_view name, int number, bool mustBeNew);

// What stands under the name itself, a link not followed: for telling a
// name that is taken, or a link, from one that cannot be made. Device is
// also a FIFO or a socket. No wildcards.
enum class EntryKind { None, File, Directory, Link, Device };
EntryKind EntryAt(std::string_view name);
// The host path that a DOS name leads to (case of existing entries matched),
// for handing a file to code that opens it by the host's path; "" when the
// name leads nowhere or to NUL.
std::string HostPathOf(std::string_view name);
// The name leads to a device (NUL, or a host device, links followed): what
// is written there is not a file that could be kept or compared.
bool LeadsToDevice(std::string_view name);

// A cache of directory listings for the case-insensitive name lookup. The
// library drops it itself whenever it creates, deletes or renames a file or
// runs a program; while it is off (the default) every lookup reads anew.
void UseDirectoryCache(bool on);

}  // namespace dos
