// The host layer: every call of the operating system made by the library is
// behind these few primitives (host_posix.cpp, host_windows.cpp), in host
// terms, with failures already turned into DOS raw codes. Nothing outside
// common/ and the DOSBox runner (dosbox/) includes this.
#pragma once
#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

namespace dos::host {

// An entry of a directory listing.
struct Entry {
  std::string name;
  bool isDirectory = false;
};

#ifndef _WIN32
// The raw DOS code for an errno value.
int RawFromErrno(int error);
#endif

// Names. On a host whose file system ignores case itself, a name is looked up
// as given and the entry's own spelling comes from NameOnDisk; otherwise the
// library matches the entries of a listing.
#ifdef _WIN32
inline constexpr bool kFileSystemIgnoresCase = true;
inline constexpr char kDirectorySeparator = '\\';
#else
inline constexpr bool kFileSystemIgnoresCase = false;
inline constexpr char kDirectorySeparator = '/';
#endif
// The spelling on disk of the last component of an existing path; false when
// it cannot be had.
bool NameOnDisk(const std::string& path, std::string& name);
// The host's own drive X: (letter in upper case) when it has drives: the
// prefix that names the drive's current directory (such as "X:"); false on a
// host without drives or when there is no such drive.
bool NativeDrive(char letter, std::string& prefix);

// Directory listing sorted by name (bytes); false when the directory cannot
// be read.
bool ListDirectory(const std::string& path, std::vector<Entry>& entries);
enum class PathKind { Missing, File, Directory };
PathKind KindOf(const std::string& path);      // follows links
bool LinkExists(const std::string& path);      // the entry itself, links included
bool IsLink(const std::string& path);          // the entry itself is a symbolic link
// A character or block device (the entry itself): never deleted or renamed.
bool IsDevice(const std::string& path);
// A FIFO (named pipe) or a socket (the entry itself): opening it may wait
// for another process, and what is written there goes to that process.
bool IsPipeOrSocket(const std::string& path);
bool SameFile(const std::string& first, const std::string& second);  // both exist
// Whether the entry itself (a link not followed) is there: 0 with exists
// set or cleared, or the raw code of a look that failed and so tells
// nothing (only "no such file" or "not a folder" on the way means absent).
int LookAt(const std::string& path, bool& exists);
// What tells one file from another, or from itself after a change: where it
// lives, its size and its modification time. A missing file is an identity
// too (exists false), so that a file that appeared is a change.
struct Identity {
  bool exists = false;
  uint64_t device = 0;
  uint64_t inode = 0;
  int64_t size = 0;
  int64_t modifiedNanos = 0;
  bool operator==(const Identity&) const = default;
};
int IdentityOf(const std::string& path, Identity& identity);  // links followed; 0 or the raw code
int IdentityOfHandle(int handle, Identity& identity);
// Runs of this suite that replace files in one folder take turns: the lock
// is held while a run checks that a file is still the one it read and puts
// its new text in place, a few calls long. 0 with the lock, or the raw code;
// a lock held by another run past a few seconds gives 85 (locking conflict).
int LockFolder(const std::string& folder, int& lock);
// A new file is held by the run writing it (an advisory lock on its handle,
// gone when the handle is closed or the run ends, however it ends), so that
// another run can tell it from one an interrupted run left behind.
void HoldNewFile(int handle);
bool HeldByAnotherRun(const std::string& path);
void UnlockFolder(int lock);
bool ModificationTime(const std::string& path, time_t& seconds);
// What one look at a path (links followed) tells: its kind and its
// modification time, also to the nanosecond for telling changes apart.
struct Facts {
  PathKind kind = PathKind::Missing;
  time_t modified = 0;
  int64_t modifiedNanos = 0;
};
Facts FactsOf(const std::string& path);
// The clock that file modification times are taken from, in nanoseconds.
int64_t NowNanos();

// Files. Handles are the host's descriptors; all return the raw code (0 ok).
// Create empties an existing file; CreateNoLink too, but refuses a link at
// the last component; CreateNew refuses anything that is there.
// Read and ReadWrite take regular files only: a pipe, socket or device may
// never end (kRawNotRegular); ReadStream also takes a pipe or FIFO, whose
// writer ends it.
enum class Access { Read, ReadStream, ReadWrite, Create, CreateNoLink, CreateNew };
int Open(const std::string& path, Access access, int& handle, bool& isRegularFile);
int Close(int handle);
// Read at an offset (sequentially when the handle cannot seek).
int ReadAt(int handle, int64_t offset, char* buffer, size_t count, size_t& got);
int WriteAt(int handle, int64_t offset, const char* data, size_t count, bool seekable);
int Size(int handle, int64_t& size);
int Unlink(const std::string& path);
int RenameNoReplace(const std::string& from, const std::string& to);

// Replacing a file safely (common/replacement.cpp).
// Everything written to the handle is on the disk.
int Sync(int handle);
// Asks the host to start writing count bytes from offset to the disk now, so
// that the Sync at the end has less to wait for. Only a hint: a failure
// shows at the Sync.
void StartWriteBack(int handle, int64_t offset, int64_t count);
// Renames over an existing file in one step, and makes the rename itself
// durable (the folder is synced).
int RenameReplacing(const std::string& from, const std::string& to);
// A second name for an existing file (a hard link); refuses an existing name.
int LinkNoReplace(const std::string& existing, const std::string& newName);
// The new file under the handle gets the access rights of the file at path.
int CopyPermissions(const std::string& path, int handle);
// The file may be written: it is not marked read-only (some write permission
// is set, which holds for the superuser too) and the host grants writing.
bool MayWrite(const std::string& path);
// For a symbolic link, the file it leads to (every link on the way
// followed); otherwise, or when that fails (a dangling link), the path itself.
std::string FinalPath(const std::string& path);

// A new file that an interrupt (Ctrl-C, SIGTERM, SIGHUP) must remove before
// the program ends: an output replacement not yet complete. At most a few
// at a time; registered once created, forgotten once renamed or removed.
void RemoveOnInterrupt(const std::string& path);
void KeepOnInterrupt(const std::string& path);
// While one of these lives, the ending signals wait: a new file and its
// registration above come about together or not at all.
class EndingSignalsHeld {
 public:
  EndingSignalsHeld();
  ~EndingSignalsHeld();
  EndingSignalsHeld(const EndingSignalsHeld&) = delete;
  EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

 private:
  alignas(16) unsigned char saved_[128];  // the host's signal mask
};

// Standard streams and the terminal.
#ifdef _WIN32
inline constexpr std::string_view kLineEnd = "\r\n";
#else
inline constexpr std::string_view kLineEnd = "\n";
#endif
void WriteStandard(int stream, std::string_view bytes);  // 1 out, 2 error
bool IsTerminal(int stream);                             // 0, 1, 2
// Standard output and error lead to the same file or pipe (as after
// `>log 2>&1`), so a line written to both would be there twice.
bool OutputAndErrorShareFile();
// Writes to the controlling terminal (/dev/tty); nothing when there is none.
void WriteTerminal(std::string_view bytes);
// Ends the program as the terminal's interrupt key (Ctrl-C) does.
[[noreturn]] void RaiseInterrupt();
// One byte from standard input without buffering ahead; -1 at the end.
int ReadStandardInputByte();
// Terminal keyboard: the keys waiting, without echo, after waiting at most
// the given time for the first one. A host may give a function or cursor key
// already as NUL and its scan code; otherwise the terminal's own bytes. The
// terminal stays in raw mode until ReleaseKeyboard (or the end of the
// program), so that keys typed between two reads are not echoed.
std::string ReadTerminalKeys(int waitMilliseconds);
bool HoldKeyboard();  // raw mode from now on; false when not a terminal
void ReleaseKeyboard();
// The size of the terminal on standard error; false (and nothing changed)
// when it is not known.
bool TerminalSize(int& rows, int& columns);
// The terminal's cursor position (1-based); false when it does not answer.
bool QueryCursor(int& row, int& column);
// The terminal on standard error as the text screen; rows and columns from 1,
// already clipped to the screen. Text is written from the cell on without
// moving the cursor; a colour of 0 to 255 is the cells' attribute (a host
// that cannot show it gives the standard colours), -1 keeps the colours.
void ScreenWrite(int row, int column, std::string_view text, int colour);
void ScreenMoveCursor(int row, int column);
void ScreenShowCursor(bool visible);
void ScreenBell();

// Processes.
#ifdef _WIN32
inline constexpr std::string_view kPathListSeparator = ";";
#else
inline constexpr std::string_view kPathListSeparator = ":";
#endif
// The POSIX shell, whose quoting names handed to it need; "" on a host
// without one.
#ifdef _WIN32
inline constexpr std::string_view kPosixShell = "";
#else
inline constexpr std::string_view kPosixShell = "/bin/sh";
#endif
// Standard input, output and error are open from here on (the null device
// stands in for a closed one).
void OpenStandardStreams();
void SetArguments(int argc, char** argv);
// The folder of the running program's file, "" when it is not known.
std::string ProgramDirectory();
const std::vector<std::string>& Arguments();
// The command tail as the host keeps it, leading blanks included: on POSIX
// the arguments joined by single blanks, on Windows the command line after
// the program's name exactly as typed.
std::string CommandTail();
std::vector<std::string> Environment();
bool GetEnvironment(std::string_view name, std::string& value);
// The first executable file of the name in the directories of PATH; "" when
// there is none.
std::string FindOnPath(const std::string& name);
// A regular file (links followed) that this user may run: one with execute
// permission on POSIX; any file on Windows, where the name tells.
bool IsExecutableFile(const std::string& path);
// The host runs a file by a name without a program's extension (POSIX);
// Windows runs only files named as programs (.COM, .EXE, ...).
#ifdef _WIN32
inline constexpr bool kRunsFilesByBareName = false;
#else
inline constexpr bool kRunsFilesByBareName = true;
#endif
// Start and wait; the DOS result word. When the program cannot be started
// at all, notStarted says why in words (it is "" otherwise). Spawn hands
// over arguments one by one; SpawnWithTail a DOS command tail (on POSIX split
// at blanks and tabs outside double quotes, on Windows passed as it is).
uint16_t Spawn(const std::string& path, const std::vector<std::string>& arguments,
               std::string& notStarted);
uint16_t SpawnWithTail(const std::string& path, std::string_view tail, std::string& notStarted);
// The command processor when COMSPEC names none.
std::string DefaultCommandProcessor();
// Whether that command processor runs DOS batch files itself (cmd.exe does;
// on POSIX they go to DOSBox's).
#ifdef _WIN32
inline constexpr bool kProcessorRunsBatchFiles = true;
#else
inline constexpr bool kProcessorRunsBatchFiles = false;
#endif
// Starts the command processor with a DOS tail such as "/C text": on POSIX
// "/C text" becomes the arguments -c and text, on Windows the tail is passed
// as it is.
uint16_t SpawnCommandProcessor(const std::string& path, std::string_view tail, std::string& notStarted);
[[noreturn]] void Exit(int code);

// A program that runs beside this one (DOSBox for a DOS program): started
// with its standard input on the null device, its output and error in a
// log file, the environment as given, in a process group of its own (the
// terminal's Ctrl-C is for this program to handle), and killed with this
// program should it die first (Linux; on Windows through a job object that
// ends with this program). The run of it is watched with
// Ended, ended early with Stop.
struct Background {
  intptr_t id = -1;      // the host's process id or handle; -1 when none
  intptr_t group = -1;   // Windows: the job object it runs in; -1 when none
  bool ended = false;
  bool byCode = false;   // ended: by an exit code, else by a signal or a fault
  int code = 0;          // the exit code, or the signal's number
};
// false, with the reason in words, when it cannot be started.
bool StartBackground(const std::string& path, const std::vector<std::string>& arguments,
                     const std::vector<std::string>& environment, const std::string& log,
                     Background& child, std::string& failure);
// Whether it has ended (waiting for that when wait is set); fills in how.
bool Ended(Background& child, bool wait);
// Asks it to end (so that it closes its files), and kills it when it has not
// within graceMilliseconds. Windows has no request a program without a
// console window sees: there it is ended at once, with all it started.
void Stop(Background& child, int graceMilliseconds);

// Until UntieFromProgram: should this program end without returning from
// main or calling exit (a signal, Ctrl-C, its console closed, killed), the
// child is ended and the folder, the child's own, removed with it. On POSIX
// the child dies with this program, and a watcher of its own (a shell's
// child) removes the folder, unless it is gone first; on Windows the
// console's handler and RaiseInterrupt end the child and remove the folder
// (a program killed outright leaves the folder).
void TieToProgram(Background& child, const std::string& folder);
void UntieFromProgram(const std::string& folder);

// The signals that end a run (Ctrl-C, Ctrl-\, a hang-up, a request to
// terminate) wait while one of these lives, so that they are seen where the
// program beside can be stopped and its files removed.
class StopSignalsHeld {
 public:
  StopSignalsHeld();
  ~StopSignalsHeld();
  StopSignalsHeld(const StopSignalsHeld&) = delete;
  StopSignalsHeld& operator=(const StopSignalsHeld&) = delete;
  // The signal that arrived, taken so that it is not delivered later; 0 if none.
  int Take();

 private:
  alignas(16) unsigned char held_[128];
  alignas(16) unsigned char saved_[128];
};
// The signal a run ended by: the number a request to terminate has here.
int TerminationSignal();
// Ctrl-C or Ctrl-\ (a child so ended has kind 1 in its result word).
bool IsInterruptKey(int signal);
// Ends the program the way the signal ends it (through the program's own
// handler of it, if it has one).
[[noreturn]] void EndBySignal(int signal);

// Folders of a run's own, and the clock it is timed by.
// A new folder under base that only this user may use; "" with the reason
// in words when none can be made. On Windows the folders that runs killed
// outright left there are removed first.
std::string MakePrivateFolder(const std::string& base, std::string& failure);
int MakeFolder(const std::string& path);  // for this user alone; the raw code
// Removes a folder and everything in it; links are removed, never followed.
void RemoveTree(const std::string& path);
// The absolute path of an existing folder, every link on the way followed;
// false when there is no such folder.
bool RealFolder(const std::string& path, std::string& absolute);
bool CurrentFolder(std::string& path);
double MonotonicSeconds();
void Pause(int milliseconds);
// Bytes from standard input, waiting at most milliseconds for the first:
// the count read, 0 when none came in that time, -1 at its end (or when it
// cannot be read).
int ReadStandardInputWithin(int milliseconds, char* buffer, size_t count);

double SecondsSinceLocalMidnight();
time_t Now();
bool LocalTime(time_t seconds, std::tm& result);

}  // namespace dos::host
