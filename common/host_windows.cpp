// Windows implementation of the host layer, on the Win32 API. Names are
// passed through the ANSI functions, so that they stay bytes in the
// machine's code page as on DOS.
#include "common/host.h"

#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#include "common/errors.h"
#include "common/text.h"

namespace dos::host {

namespace {

std::vector<std::string> g_arguments;

// Kernel handles fit into 32 bits (also for 64-bit programs), so they travel
// as the int handles of the interface.
HANDLE FromInt(int handle) { return reinterpret_cast<HANDLE>(static_cast<intptr_t>(handle)); }
int ToInt(HANDLE handle) { return static_cast<int>(reinterpret_cast<intptr_t>(handle)); }

HANDLE StandardHandle(int stream) {
  return GetStdHandle(stream == 0 ? STD_INPUT_HANDLE : stream == 1 ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
}

// The raw DOS code for a Win32 error.
int RawFromSystem(DWORD error) {
  switch (error) {
    case ERROR_SUCCESS: return 0;
    case ERROR_FILE_NOT_FOUND: return kRawNoSuchFile;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_DIRECTORY:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME: return kRawNoSuchPath;
    case ERROR_TOO_MANY_OPEN_FILES: return kRawTooManyFiles;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT:
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
    case ERROR_DIR_NOT_EMPTY:
    case ERROR_CANT_RESOLVE_FILENAME: return kRawAccessDenied;
    case ERROR_INVALID_HANDLE: return kRawBadFileNumber;
    case ERROR_INVALID_DRIVE: return kRawNoSuchDrive;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return kRawShortWrite;
    case ERROR_NOT_SAME_DEVICE: return 74;  // "Rename across disks"
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_FILENAME_EXCED_RANGE: return kRawBadName;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY: return 8;
    default: return 57;  // "Device I/O error"
  }
}

int LastRaw() { return RawFromSystem(GetLastError()); }

bool HasWildcards(const std::string& path) { return path.find_first_of("*?") != std::string::npos; }

// The entry itself, or what a link leads to, opened for its attributes only.
HANDLE OpenForInformation(const std::string& path) {
  return CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                     OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

bool Information(const std::string& path, BY_HANDLE_FILE_INFORMATION& info) {
  if (HasWildcards(path)) return false;
  const HANDLE handle = OpenForInformation(path);
  if (handle == INVALID_HANDLE_VALUE) return false;
  const bool ok = GetFileInformationByHandle(handle, &info) != 0;
  CloseHandle(handle);
  return ok;
}

// The read-only attribute holds for everyone, as on DOS (Wine run by root
// would otherwise write such a file all the same).
bool IsReadOnly(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) &&
         !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// A transfer at an offset of a file opened for synchronous use.
OVERLAPPED At(int64_t offset) {
  OVERLAPPED at{};
  at.Offset = static_cast<DWORD>(offset & 0xFFFFFFFF);
  at.OffsetHigh = static_cast<DWORD>(offset >> 32);
  return at;
}

// 100-nanosecond intervals from 1601 to 1970.
constexpr int64_t kEpochDifference = 116444736000000000LL;

int64_t TicksOf(const FILETIME& time) {
  return (static_cast<int64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

time_t FromFileTime(const FILETIME& time) {
  return static_cast<time_t>((TicksOf(time) - kEpochDifference) / 10000000LL);
}

// Nanoseconds since 1970, as far as the file system's 100 ns allow.
int64_t NanosOf(const FILETIME& time) { return (TicksOf(time) - kEpochDifference) * 100; }

// The console on standard error, when it is one.
bool ScreenInfo(HANDLE& console, CONSOLE_SCREEN_BUFFER_INFO& info) {
  console = StandardHandle(2);
  return GetConsoleScreenBufferInfo(console, &info) != 0;
}

// A cell of the window as a position in the screen buffer.
COORD Cell(const CONSOLE_SCREEN_BUFFER_INFO& info, int row, int column) {
  return COORD{static_cast<SHORT>(info.srWindow.Left + column - 1), static_cast<SHORT>(info.srWindow.Top + row - 1)};
}

// An argument as the C runtime of the child will split it back out.
std::string Quoted(const std::string& argument) {
  if (!argument.empty() && argument.find_first_of(" \t\"") == std::string::npos) return argument;
  std::string quoted = "\"";
  size_t backslashes = 0;
  for (char c : argument) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    if (c == '"') backslashes = backslashes * 2 + 1;
    quoted.append(backslashes, '\\');
    backslashes = 0;
    quoted += c;
  }
  quoted.append(backslashes * 2, '\\');
  quoted += '"';
  return quoted;
}

// The program's name as the first word of a command line, in the host's form.
std::string ProgramWord(const std::string& path) {
  std::string name = path;
  std::replace(name.begin(), name.end(), '/', '\\');
  return Quoted(name);
}

// A handle the child may inherit, or nullptr.
HANDLE Inheritable(HANDLE handle) {
  HANDLE copy = nullptr;
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return nullptr;
  if (!DuplicateHandle(GetCurrentProcess(), handle, GetCurrentProcess(), &copy, 0, TRUE, DUPLICATE_SAME_ACCESS))
    return nullptr;
  return copy;
}

uint16_t Run(const std::string& path, std::string commandLine, std::string& notStarted) {
  notStarted.clear();
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = Inheritable(StandardHandle(0));
  startup.hStdOutput = Inheritable(StandardHandle(1));
  startup.hStdError = Inheritable(StandardHandle(2));
  PROCESS_INFORMATION process{};
  const BOOL started = CreateProcessA(path.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                      nullptr, &startup, &process);
  const DWORD error = started ? 0 : GetLastError();
  // As system() does: while the child runs, Ctrl-C is the child's alone;
  // the caller sees it in the child's result. Set only once the child is
  // made, since a child inherits it and would not end by Ctrl-C itself.
  SetConsoleCtrlHandler(nullptr, TRUE);
  DWORD code = 0;
  bool waited = false;
  if (started) {
    waited = WaitForSingleObject(process.hProcess, INFINITE) == WAIT_OBJECT_0 &&
             GetExitCodeProcess(process.hProcess, &code) != 0;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  }
  SetConsoleCtrlHandler(nullptr, FALSE);
  for (HANDLE handle : {startup.hStdInput, startup.hStdOutput, startup.hStdError})
    if (handle != nullptr) CloseHandle(handle);
  if (!started) {
    switch (error) {
      case ERROR_FILE_NOT_FOUND:
      case ERROR_INVALID_NAME:
        notStarted = "file not found";
        return 2;
      case ERROR_PATH_NOT_FOUND:
        notStarted = "path not found";
        return 2;
      case ERROR_NOT_ENOUGH_MEMORY:
      case ERROR_OUTOFMEMORY:
        notStarted = "not enough memory";
        return 8;
      case ERROR_BAD_EXE_FORMAT:
      case ERROR_BAD_FORMAT:
      case ERROR_EXE_MACHINE_TYPE_MISMATCH:
        notStarted = "it is not in a format that this host can run";
        return 11;
      default:
        notStarted = "access denied (system error " + std::to_string(error) + ")";
        return 5;
    }
  }
  if (!waited) return 5;
  if (code == 0xC000013AUL) return 0x100;                  // ended by Ctrl-C or Ctrl-Break
  if ((code & 0xC0000000UL) == 0xC0000000UL) return 0x200;  // ended by an exception
  return static_cast<uint16_t>(code & 0xFF);
}

}  // namespace

bool NameOnDisk(const std::string& path, std::string& name) {
  if (HasWildcards(path)) return false;
  WIN32_FIND_DATAA found{};
  const HANDLE search = FindFirstFileA(path.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return false;
  FindClose(search);
  name = found.cFileName;
  return true;
}

bool NativeDrive(char letter, std::string& prefix) {
  if (letter < 'A' || letter > 'Z' || (GetLogicalDrives() & (1UL << (letter - 'A'))) == 0) return false;
  prefix = std::string(1, letter) + ":";
  return true;
}

bool ListDirectory(const std::string& path, std::vector<Entry>& entries) {
  entries.clear();
  std::string pattern = path.empty() ? std::string(".") : path;
  if (pattern.back() != '\\' && pattern.back() != '/' && pattern.back() != ':') pattern += '\\';
  pattern += '*';
  WIN32_FIND_DATAA found{};
  const HANDLE search = FindFirstFileA(pattern.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_FILE_NOT_FOUND;
  do {
    const std::string name = found.cFileName;
    if (name == "." || name == "..") continue;
    entries.push_back({name, (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0});
  } while (FindNextFileA(search, &found));
  FindClose(search);
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
  return true;
}

PathKind KindOf(const std::string& path) {
  if (HasWildcards(path)) return PathKind::Missing;
  DWORD attributes = GetFileAttributesA(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return PathKind::Missing;
  if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) {
    BY_HANDLE_FILE_INFORMATION info{};
    if (!Information(path, info)) return PathKind::Missing;  // a link to nowhere
    attributes = info.dwFileAttributes;
  }
  return (attributes & FILE_ATTRIBUTE_DIRECTORY) ? PathKind::Directory : PathKind::File;
}

namespace {
// Whether anything is at the name; error is why not, 0 when it is there or
// simply absent. A name that gives no attributes but opens is there all the
// same: under Wine, a device of the Unix host (/dev/full seen as
// Z:\dev\full) is such a one, and must be seen as the device it is.
bool Present(const std::string& path, DWORD& error) {
  error = 0;
  if (HasWildcards(path)) return false;
  if (GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES) return true;
  error = GetLastError();
  if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) {
    error = 0;
    return false;
  }
  const HANDLE handle = OpenForInformation(path);
  if (handle == INVALID_HANDLE_VALUE) return false;
  CloseHandle(handle);
  error = 0;
  return true;
}
}  // namespace

bool LinkExists(const std::string& path) {
  DWORD error = 0;
  return Present(path, error);
}

namespace {
// What kind of object the name opens (FILE_TYPE_DISK, _CHAR, _PIPE), or
// FILE_TYPE_UNKNOWN when it cannot be looked at.
DWORD FileTypeOf(const std::string& path) {
  if (HasWildcards(path)) return FILE_TYPE_UNKNOWN;
  const HANDLE handle = OpenForInformation(path);
  if (handle == INVALID_HANDLE_VALUE) return FILE_TYPE_UNKNOWN;
  const DWORD type = GetFileType(handle);
  CloseHandle(handle);
  return type;
}
}  // namespace

bool IsDevice(const std::string& path) { return FileTypeOf(path) == FILE_TYPE_CHAR; }

bool IsPipeOrSocket(const std::string& path) { return FileTypeOf(path) == FILE_TYPE_PIPE; }

bool IsLink(const std::string& path) {
  if (HasWildcards(path)) return false;
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

bool SameFile(const std::string& first, const std::string& second) {
  BY_HANDLE_FILE_INFORMATION a{}, b{};
  return Information(first, a) && Information(second, b) && a.dwVolumeSerialNumber == b.dwVolumeSerialNumber &&
         a.nFileIndexHigh == b.nFileIndexHigh && a.nFileIndexLow == b.nFileIndexLow;
}

int LookAt(const std::string& path, bool& exists) {
  DWORD error = 0;
  exists = Present(path, error);
  return error == 0 ? 0 : RawFromSystem(error);
}

namespace {
Identity IdentityFrom(const BY_HANDLE_FILE_INFORMATION& info) {
  Identity identity;
  identity.exists = true;
  identity.device = info.dwVolumeSerialNumber;
  identity.inode = static_cast<uint64_t>(info.nFileIndexHigh) << 32 | info.nFileIndexLow;
  identity.size = static_cast<int64_t>(static_cast<uint64_t>(info.nFileSizeHigh) << 32 | info.nFileSizeLow);
  identity.modifiedNanos = NanosOf(info.ftLastWriteTime);
  return identity;
}
}  // namespace

int IdentityOf(const std::string& path, Identity& identity) {
  identity = Identity{};
  if (HasWildcards(path)) return 0;
  const HANDLE handle = OpenForInformation(path);
  if (handle == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? 0 : RawFromSystem(error);
  }
  BY_HANDLE_FILE_INFORMATION info{};
  const bool ok = GetFileInformationByHandle(handle, &info) != 0;
  const int raw = ok ? 0 : LastRaw();
  CloseHandle(handle);
  if (ok) identity = IdentityFrom(info);
  return raw;
}

int IdentityOfHandle(int handle, Identity& identity) {
  identity = Identity{};
  BY_HANDLE_FILE_INFORMATION info{};
  if (!GetFileInformationByHandle(FromInt(handle), &info)) return LastRaw();
  identity = IdentityFrom(info);
  return 0;
}

int LockFolder(const std::string& folder, int& lock) {
  // A mutex named after the folder's full path, in the user's session: the
  // runs of one user that replace files in one folder take turns.
  char full[MAX_PATH * 4];
  const DWORD length = GetFullPathNameA(folder.empty() ? "." : folder.c_str(), sizeof full, full, nullptr);
  std::string key = length > 0 && length < sizeof full ? std::string(full, length) : folder;
  uint64_t hash = 1469598103934665603ull;
  for (const char c : UpperCase(key)) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  const std::string name = "Local\\qbtools-commit-" + std::to_string(hash);
  const HANDLE mutex = CreateMutexA(nullptr, FALSE, name.c_str());
  if (mutex == nullptr) return LastRaw();
  const DWORD waited = WaitForSingleObject(mutex, 5000);
  if (waited != WAIT_OBJECT_0 && waited != WAIT_ABANDONED) {
    CloseHandle(mutex);
    return kRawLockingConflict;
  }
  lock = ToInt(mutex);
  return 0;
}

// Every run opens its files sharing them, so one that cannot be opened
// without sharing is open in another run.
void HoldNewFile(int) {}

bool HeldByAnotherRun(const std::string& path) {
  const HANDLE handle = CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  if (handle != INVALID_HANDLE_VALUE) {
    CloseHandle(handle);
    return false;
  }
  return GetLastError() == ERROR_SHARING_VIOLATION;
}

void UnlockFolder(int lock) {
  if (lock == -1) return;
  ReleaseMutex(FromInt(lock));
  CloseHandle(FromInt(lock));
}

Facts FactsOf(const std::string& path) {
  Facts facts;
  const std::string name = path.empty() ? std::string(".") : path;
  if (HasWildcards(name)) return facts;
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!GetFileAttributesExA(name.c_str(), GetFileExInfoStandard, &data)) return facts;
  DWORD attributes = data.dwFileAttributes;
  FILETIME written = data.ftLastWriteTime;
  if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) {
    BY_HANDLE_FILE_INFORMATION info{};
    if (!Information(name, info)) return facts;  // a link to nowhere
    attributes = info.dwFileAttributes;
    written = info.ftLastWriteTime;
  }
  facts.kind = (attributes & FILE_ATTRIBUTE_DIRECTORY) ? PathKind::Directory : PathKind::File;
  facts.modified = FromFileTime(written);
  facts.modifiedNanos = NanosOf(written);
  return facts;
}

int64_t NowNanos() {
  FILETIME now{};
  GetSystemTimePreciseAsFileTime(&now);
  return NanosOf(now);
}

bool ModificationTime(const std::string& path, time_t& seconds) {
  BY_HANDLE_FILE_INFORMATION info{};
  if (!Information(path, info)) return false;
  seconds = FromFileTime(info.ftLastWriteTime);
  return true;
}

int Open(const std::string& path, Access access, int& handle, bool& isRegularFile) {
  DWORD desired = GENERIC_READ | GENERIC_WRITE, disposition = OPEN_EXISTING, attributes = FILE_ATTRIBUTE_NORMAL;
  switch (access) {
    case Access::Read:
    case Access::ReadStream: desired = GENERIC_READ; break;
    case Access::ReadWrite: disposition = OPEN_ALWAYS; break;
    case Access::Create:
      disposition = CREATE_ALWAYS;
      attributes = FILE_ATTRIBUTE_ARCHIVE;
      break;
    case Access::CreateNoLink:
      // A link (a reparse point) in the name's place is refused, not followed.
      if (IsLink(path)) return kRawAccessDenied;
      disposition = CREATE_ALWAYS;
      attributes = FILE_ATTRIBUTE_ARCHIVE;
      break;
    case Access::CreateNew:
      // Fails on anything in the name's place, a link included.
      disposition = CREATE_NEW;
      attributes = FILE_ATTRIBUTE_ARCHIVE;
      break;
  }
  if (KindOf(path) == PathKind::Directory) return kRawAccessDenied;
  const bool reading = access == Access::Read || access == Access::ReadStream;
  if (!reading && IsReadOnly(path)) return kRawAccessDenied;
  const HANDLE opened = CreateFileA(path.c_str(), desired, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, disposition, attributes, nullptr);
  if (opened == INVALID_HANDLE_VALUE) return LastRaw();
  const DWORD type = GetFileType(opened);
  isRegularFile = type == FILE_TYPE_DISK;
  // What may never end is not read: a pipe (but where a stream is asked
  // for) or a device.
  const bool refused = (access == Access::Read && !isRegularFile) ||
                       (access == Access::ReadStream && !isRegularFile && type != FILE_TYPE_PIPE) ||
                       (access == Access::ReadWrite && type == FILE_TYPE_PIPE);
  if (refused) {
    CloseHandle(opened);
    return kRawNotRegular;
  }
  handle = ToInt(opened);
  return 0;
}

int Close(int handle) { return CloseHandle(FromInt(handle)) ? 0 : LastRaw(); }

int ReadAt(int handle, int64_t offset, char* buffer, size_t count, size_t& got) {
  got = 0;
  const HANDLE file = FromInt(handle);
  const bool positioned = GetFileType(file) == FILE_TYPE_DISK;
  while (got < count) {
    const DWORD ask = static_cast<DWORD>(std::min<size_t>(count - got, 1U << 30));
    DWORD n = 0;
    OVERLAPPED at = At(offset + static_cast<int64_t>(got));
    if (!ReadFile(file, buffer + got, ask, &n, positioned ? &at : nullptr)) {
      const DWORD error = GetLastError();
      if (error == ERROR_HANDLE_EOF || error == ERROR_BROKEN_PIPE) break;
      return RawFromSystem(error);
    }
    if (n == 0) break;
    got += n;
  }
  return 0;
}

int WriteAt(int handle, int64_t offset, const char* data, size_t count, bool seekable) {
  const HANDLE file = FromInt(handle);
  size_t done = 0;
  while (done < count) {
    const DWORD ask = static_cast<DWORD>(std::min<size_t>(count - done, 1U << 30));
    DWORD n = 0;
    OVERLAPPED at = At(offset + static_cast<int64_t>(done));
    if (!WriteFile(file, data + done, ask, &n, seekable ? &at : nullptr)) return LastRaw();
    if (n == 0) return kRawShortWrite;
    done += n;
  }
  return 0;
}

int Size(int handle, int64_t& size) {
  const HANDLE file = FromInt(handle);
  size = 0;
  if (GetFileType(file) != FILE_TYPE_DISK) return 0;
  LARGE_INTEGER length{};
  if (!GetFileSizeEx(file, &length)) return LastRaw();
  size = length.QuadPart;
  return 0;
}

int Unlink(const std::string& path) {
  if (IsReadOnly(path)) return kRawAccessDenied;
  return DeleteFileA(path.c_str()) ? 0 : LastRaw();
}

int RenameNoReplace(const std::string& from, const std::string& to) {
  // Without MOVEFILE_REPLACE_EXISTING an existing target is refused.
  if (!MoveFileExA(from.c_str(), to.c_str(), 0)) return LastRaw();
  // A change of case only may leave the old spelling (as Wine does): then
  // the file goes through a name of its own to the new one.
  const size_t slash = to.find_last_of("/\\:");
  const std::string wanted = slash == std::string::npos ? to : to.substr(slash + 1);
  std::string onDisk;
  if (!NameOnDisk(to, onDisk) || onDisk == wanted) return 0;
  const std::string between = to + ".~" + std::to_string(GetCurrentProcessId());
  if (!MoveFileExA(to.c_str(), between.c_str(), 0)) return 0;  // the old spelling stays
  if (MoveFileExA(between.c_str(), to.c_str(), 0)) return 0;
  const int raw = LastRaw();
  MoveFileExA(between.c_str(), from.c_str(), 0);
  return raw;
}

int Sync(int handle) {
  const HANDLE file = FromInt(handle);
  // A console, pipe or device has nothing on a disk to lose.
  if (GetFileType(file) != FILE_TYPE_DISK) return 0;
  return FlushFileBuffers(file) ? 0 : LastRaw();
}

// Windows has no such hint; its lazy writer already writes behind.
void StartWriteBack(int, int64_t, int64_t) {}

int RenameReplacing(const std::string& from, const std::string& to) {
  // The rename is written through before the call returns.
  return MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) ? 0 : LastRaw();
}

int LinkNoReplace(const std::string& existing, const std::string& newName) {
  return CreateHardLinkA(newName.c_str(), existing.c_str(), nullptr) ? 0 : LastRaw();
}

int CopyPermissions(const std::string& path, int handle) {
  // What Windows keeps beside the folder's inherited access rights: the
  // hidden and system attributes (a read-only file is never replaced).
  const DWORD attributes = GetFileAttributesA(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return LastRaw();
  const DWORD kept = attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
  if (kept == 0) return 0;
  FILE_BASIC_INFO info{};
  info.FileAttributes = kept | FILE_ATTRIBUTE_ARCHIVE;
  return SetFileInformationByHandle(FromInt(handle), FileBasicInfo, &info, sizeof info) ? 0 : LastRaw();
}

bool MayWrite(const std::string& path) {
  if (KindOf(path) != PathKind::File || IsReadOnly(path)) return false;
  const HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  CloseHandle(file);
  return true;
}

std::string FinalPath(const std::string& path) {
  if (HasWildcards(path)) return path;
  const DWORD attributes = GetFileAttributesA(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) return path;
  const HANDLE file = OpenForInformation(path);
  if (file == INVALID_HANDLE_VALUE) return path;  // a link to nowhere
  std::string final(MAX_PATH, '\0');
  DWORD n = GetFinalPathNameByHandleA(file, final.data(), static_cast<DWORD>(final.size()), FILE_NAME_NORMALIZED);
  if (n >= final.size()) {
    final.assign(n + 1, '\0');
    n = GetFinalPathNameByHandleA(file, final.data(), static_cast<DWORD>(final.size()), FILE_NAME_NORMALIZED);
  }
  CloseHandle(file);
  if (n == 0 || n >= final.size()) return path;
  final.resize(n);
  // The system's own form "\\?\C:\..." or "\\?\UNC\server\...".
  if (final.rfind("\\\\?\\UNC\\", 0) == 0) return "\\\\" + final.substr(8);
  if (final.rfind("\\\\?\\", 0) == 0) return final.substr(4);
  return final;
}

namespace {
// Console output is best effort: a closed pipe or a full disk ends it.
void WriteAll(HANDLE handle, std::string_view bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    DWORD n = 0;
    const DWORD ask = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1U << 20));
    if (!WriteFile(handle, bytes.data() + done, ask, &n, nullptr) || n == 0) return;
    done += n;
  }
}
}  // namespace

void WriteStandard(int stream, std::string_view bytes) { WriteAll(StandardHandle(stream), bytes); }

bool IsTerminal(int stream) {
  DWORD mode = 0;
  return GetConsoleMode(StandardHandle(stream), &mode) != 0;
}

bool OutputAndErrorShareFile() {
  const HANDLE out = StandardHandle(1), error = StandardHandle(2);
  if (out == error) return true;
  // A disk file is the same when its volume and index agree; a pipe or a
  // console handed over twice shows as the same handle or cannot be told.
  BY_HANDLE_FILE_INFORMATION first {}, second {};
  if (!GetFileInformationByHandle(out, &first) || !GetFileInformationByHandle(error, &second)) return false;
  return first.dwVolumeSerialNumber == second.dwVolumeSerialNumber &&
         first.nFileIndexHigh == second.nFileIndexHigh && first.nFileIndexLow == second.nFileIndexLow;
}

int ReadStandardInputByte() {
  unsigned char byte = 0;
  DWORD n = 0;
  if (!ReadFile(StandardHandle(0), &byte, 1, &n, nullptr) || n != 1) return -1;
  return byte;
}

namespace {
// The console's input mode while the keyboard is held raw.
struct Keyboard {
  bool raw = false;
  DWORD saved = 0;
};
Keyboard g_keyboard;

void RestoreKeyboard() {
  if (!g_keyboard.raw) return;
  SetConsoleMode(StandardHandle(0), g_keyboard.saved);
  g_keyboard.raw = false;
}
}  // namespace

bool HoldKeyboard() {
  if (g_keyboard.raw) return true;
  DWORD mode = 0;
  if (!GetConsoleMode(StandardHandle(0), &mode)) return false;
  static const bool registered = std::atexit(RestoreKeyboard) == 0;
  (void)registered;
  // No line editing, no echo, and Ctrl-C a key like any other.
  const DWORD raw = mode & ~static_cast<DWORD>(ENABLE_PROCESSED_INPUT | ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT);
  if (!SetConsoleMode(StandardHandle(0), raw)) return false;
  g_keyboard.saved = mode;
  g_keyboard.raw = true;
  return true;
}

void ReleaseKeyboard() { RestoreKeyboard(); }

std::string ReadTerminalKeys(int waitMilliseconds) {
  std::string keys;
  if (!HoldKeyboard()) return keys;
  const HANDLE input = StandardHandle(0);
  if (WaitForSingleObject(input, static_cast<DWORD>(waitMilliseconds)) != WAIT_OBJECT_0) return keys;
  DWORD waiting = 0;
  while (GetNumberOfConsoleInputEvents(input, &waiting) && waiting > 0) {
    INPUT_RECORD record{};
    DWORD n = 0;
    if (!ReadConsoleInputA(input, &record, 1, &n) || n == 0) break;
    if (record.EventType != KEY_EVENT || !record.Event.KeyEvent.bKeyDown) continue;
    const KEY_EVENT_RECORD& key = record.Event.KeyEvent;
    std::string one;
    if (key.uChar.AsciiChar != 0) {
      one.assign(1, key.uChar.AsciiChar);
    } else {
      switch (key.wVirtualKeyCode) {
        case VK_SHIFT:
        case VK_CONTROL:
        case VK_MENU:
        case VK_CAPITAL:
        case VK_NUMLOCK:
        case VK_SCROLL:
        case VK_LWIN:
        case VK_RWIN: continue;  // a shift key alone is no key
        default: one = std::string(1, '\0') + static_cast<char>(key.wVirtualScanCode & 0xFF);
      }
    }
    for (WORD i = 0; i < std::max<WORD>(key.wRepeatCount, 1); ++i) keys += one;
  }
  return keys;
}

bool TerminalSize(int& rows, int& columns) {
  HANDLE console = nullptr;
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (!ScreenInfo(console, info)) return false;
  rows = info.srWindow.Bottom - info.srWindow.Top + 1;
  columns = info.srWindow.Right - info.srWindow.Left + 1;
  return rows > 0 && columns > 0;
}

bool QueryCursor(int& row, int& column) {
  HANDLE console = nullptr;
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (!ScreenInfo(console, info)) return false;
  row = info.dwCursorPosition.Y - info.srWindow.Top + 1;
  column = info.dwCursorPosition.X - info.srWindow.Left + 1;
  return true;
}

namespace {
// New files to remove when Ctrl-C, Ctrl-Break or the closing of the console
// ends the program; the system calls the handler on a thread of its own.
struct InterruptRemovals {
  CRITICAL_SECTION lock;
  std::vector<std::string> paths;
  // Children to end, and then their folders to remove (TieToProgram).
  std::vector<std::pair<Background*, std::string>> tied;
  InterruptRemovals() { InitializeCriticalSection(&lock); }
};
InterruptRemovals& Removals() {
  static InterruptRemovals removals;
  return removals;
}

void RemoveRegistered() {
  InterruptRemovals& removals = Removals();
  EnterCriticalSection(&removals.lock);
  for (const std::string& path : removals.paths) DeleteFileA(path.c_str());
  removals.paths.clear();
  // Ended first: a file a program still has open cannot be removed.
  for (auto& [child, folder] : removals.tied) {
    Stop(*child, 0);
    RemoveTree(folder);
  }
  removals.tied.clear();
  LeaveCriticalSection(&removals.lock);
}

BOOL WINAPI OnConsoleEvent(DWORD) {
  RemoveRegistered();
  RestoreKeyboard();
  return FALSE;  // the system's own handling ends the program
}

// Once, and before any StopSignalsHeld adds its handler: the last one added
// is asked first, so that a held Ctrl-C never reaches this one.
void HandleConsoleEvents() {
  static const bool installed = SetConsoleCtrlHandler(OnConsoleEvent, TRUE) != 0;
  (void)installed;
}
}  // namespace

void RemoveOnInterrupt(const std::string& path) {
  HandleConsoleEvents();
  InterruptRemovals& removals = Removals();
  EnterCriticalSection(&removals.lock);
  removals.paths.push_back(path);
  LeaveCriticalSection(&removals.lock);
}

// The console handler waits for the lock that a held region keeps.
EndingSignalsHeld::EndingSignalsHeld() {
  (void)saved_;
  EnterCriticalSection(&Removals().lock);
}

EndingSignalsHeld::~EndingSignalsHeld() { LeaveCriticalSection(&Removals().lock); }

void TieToProgram(Background& child, const std::string& folder) {
  HandleConsoleEvents();
  InterruptRemovals& removals = Removals();
  EnterCriticalSection(&removals.lock);
  removals.tied.emplace_back(&child, folder);
  LeaveCriticalSection(&removals.lock);
}

void UntieFromProgram(const std::string& folder) {
  InterruptRemovals& removals = Removals();
  EnterCriticalSection(&removals.lock);
  std::erase_if(removals.tied, [&](const auto& entry) { return entry.second == folder; });
  LeaveCriticalSection(&removals.lock);
}

void KeepOnInterrupt(const std::string& path) {
  InterruptRemovals& removals = Removals();
  EnterCriticalSection(&removals.lock);
  removals.paths.erase(std::remove(removals.paths.begin(), removals.paths.end(), path), removals.paths.end());
  LeaveCriticalSection(&removals.lock);
}

void WriteTerminal(std::string_view bytes) {
  const HANDLE console = CreateFileA("CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                     nullptr, OPEN_EXISTING, 0, nullptr);
  if (console == INVALID_HANDLE_VALUE) return;
  WriteAll(console, bytes);
  CloseHandle(console);
}

void RaiseInterrupt() {
  // As Ctrl-C ends a console program: its files removed, its exit status
  // the system's for Ctrl-C.
  RestoreKeyboard();
  RemoveRegistered();
  ExitProcess(0xC000013AUL);
}

void ScreenWrite(int row, int column, std::string_view text, int colour) {
  HANDLE console = nullptr;
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (!ScreenInfo(console, info)) return;
  const COORD cell = Cell(info, row, column);
  DWORD written = 0;
  // Cells are written as in video memory: on into the next rows, the cursor
  // staying where it is.
  WriteConsoleOutputCharacterA(console, text.data(), static_cast<DWORD>(text.size()), cell, &written);
  if (colour >= 0)
    FillConsoleOutputAttribute(console, static_cast<WORD>(colour & 0xFF), static_cast<DWORD>(text.size()), cell,
                               &written);
}

void ScreenMoveCursor(int row, int column) {
  HANDLE console = nullptr;
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (ScreenInfo(console, info)) SetConsoleCursorPosition(console, Cell(info, row, column));
}

void ScreenShowCursor(bool visible) {
  const HANDLE console = StandardHandle(2);
  CONSOLE_CURSOR_INFO cursor{};
  if (!GetConsoleCursorInfo(console, &cursor)) return;
  cursor.bVisible = visible ? TRUE : FALSE;
  SetConsoleCursorInfo(console, &cursor);
}

void ScreenBell() { WriteStandard(2, "\a"); }

void OpenStandardStreams() {
  // A stream the caller closed reads nothing and swallows what is written,
  // as the null device does.
  const DWORD names[] = {STD_INPUT_HANDLE, STD_OUTPUT_HANDLE, STD_ERROR_HANDLE};
  for (int stream = 0; stream <= 2; ++stream) {
    const HANDLE handle = GetStdHandle(names[stream]);
    if (handle != nullptr && handle != INVALID_HANDLE_VALUE) continue;
    const HANDLE null = CreateFileA("NUL", stream == 0 ? GENERIC_READ : GENERIC_WRITE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    if (null != INVALID_HANDLE_VALUE) SetStdHandle(names[stream], null);
  }
}

void SetArguments(int argc, char** argv) { g_arguments.assign(argv + std::min(argc, 1), argv + argc); }

const std::vector<std::string>& Arguments() { return g_arguments; }

std::string ProgramDirectory() {
  std::string file(MAX_PATH, '\0');
  for (;;) {
    const DWORD n = GetModuleFileNameA(nullptr, file.data(), static_cast<DWORD>(file.size()));
    if (n == 0) return {};
    if (n < file.size()) {
      file.resize(n);
      break;
    }
    file.assign(file.size() * 2, '\0');
  }
  const size_t slash = file.find_last_of("\\/");
  return slash == std::string::npos ? std::string() : file.substr(0, slash);
}

std::string CommandTail() {
  // The program's name is the first word: up to a blank or tab outside
  // double quotes. The rest is the tail as typed.
  const char* line = GetCommandLineA();
  bool quoted = false;
  for (; *line != '\0'; ++line) {
    if (*line == '"') quoted = !quoted;
    else if ((*line == ' ' || *line == '\t') && !quoted) break;
  }
  return line;
}

std::vector<std::string> Environment() {
  std::vector<std::string> block;
  char* strings = GetEnvironmentStringsA();
  if (strings == nullptr) return block;
  for (const char* entry = strings; *entry != '\0'; entry += std::char_traits<char>::length(entry) + 1) {
    // Entries such as "=C:=C:\WORK" are the system's record of each drive's
    // current directory, not variables.
    if (*entry != '=') block.emplace_back(entry);
  }
  FreeEnvironmentStringsA(strings);
  return block;
}

bool GetEnvironment(std::string_view name, std::string& value) {
  const std::string key(name);
  if (key.empty() || key.find('=') != std::string::npos) return false;
  std::string buffer(256, '\0');
  for (;;) {
    SetLastError(ERROR_SUCCESS);
    const DWORD n = GetEnvironmentVariableA(key.c_str(), buffer.data(), static_cast<DWORD>(buffer.size()));
    if (n == 0) {
      if (GetLastError() == ERROR_ENVVAR_NOT_FOUND) return false;
      value.clear();
      return true;
    }
    if (n < buffer.size()) {
      buffer.resize(n);
      value = buffer;
      return true;
    }
    buffer.assign(n, '\0');
  }
}

std::string FindOnPath(const std::string& name) {
  std::string list;
  if (!GetEnvironment("PATH", list)) return {};
  size_t from = 0;
  for (;;) {
    const size_t end = std::min(list.find(';', from), list.size());
    std::string directory = list.substr(from, end - from);
    // An empty entry is the current folder, as the host's own shell takes
    // it (PRJMAINT's walker stops there instead, dosrun's skips it).
    if (directory.empty()) directory = ".";
    const char last = directory.back();
    const std::string candidate = directory + (last == '\\' || last == '/' || last == ':' ? "" : "\\") + name;
    if (IsExecutableFile(candidate)) return candidate;
    if (end == list.size()) return {};
    from = end + 1;
  }
}

uint16_t Spawn(const std::string& path, const std::vector<std::string>& arguments, std::string& notStarted) {
  std::string commandLine = ProgramWord(path);
  for (const std::string& argument : arguments) commandLine += " " + Quoted(argument);
  return Run(path, commandLine, notStarted);
}

uint16_t SpawnWithTail(const std::string& path, std::string_view tail, std::string& notStarted) {
  std::string commandLine = ProgramWord(path);
  if (!tail.empty()) commandLine += " " + std::string(tail);
  return Run(path, commandLine, notStarted);
}

std::string DefaultCommandProcessor() {
  std::string root;
  if (GetEnvironment("SystemRoot", root) && !root.empty()) return root + "\\system32\\cmd.exe";
  return "C:\\Windows\\system32\\cmd.exe";
}

uint16_t SpawnCommandProcessor(const std::string& path, std::string_view tail, std::string& notStarted) {
  return SpawnWithTail(path, tail, notStarted);
}

void Exit(int code) { std::exit(code & 0xFF); }

bool IsExecutableFile(const std::string& path) { return KindOf(path) == PathKind::File; }

namespace {

HANDLE ToHandle(intptr_t id) { return reinterpret_cast<HANDLE>(id); }

// The environment as CreateProcess takes it: NAME=value strings one after
// the other, each ended by a NUL, and a NUL after the last.
std::string EnvironmentBlock(const std::vector<std::string>& environment) {
  std::string block;
  for (const std::string& entry : environment)
    if (!entry.empty() && entry.find('\0') == std::string::npos) block += entry + '\0';
  if (block.empty()) block += '\0';
  return block + '\0';
}

std::string SystemErrorWords(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: return "file not found";
    case ERROR_ACCESS_DENIED: return "access denied";
    case ERROR_BAD_EXE_FORMAT: return "not a program for this Windows";
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY: return "not enough memory";
    default: return "Windows error " + std::to_string(error);
  }
}

}  // namespace

bool StartBackground(const std::string& path, const std::vector<std::string>& arguments,
                     const std::vector<std::string>& environment, const std::string& log,
                     Background& child, std::string& failure) {
  child = Background{};
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  const HANDLE output = CreateFileA(log.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    &inherit, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (output == INVALID_HANDLE_VALUE) {
    failure = "its log file cannot be made (" + SystemErrorWords(GetLastError()) + ")";
    return false;
  }
  const HANDLE input = CreateFileA("NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, OPEN_EXISTING,
                                   0, nullptr);
  // The job ends whatever runs in it when its last handle closes: when this
  // program ends, however it ends, DOSBox ends with it.
  const HANDLE job = CreateJobObjectA(nullptr, nullptr);
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
  limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
  if (job != nullptr) SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = input == INVALID_HANDLE_VALUE ? nullptr : input;
  startup.hStdOutput = output;
  startup.hStdError = output;
  std::string commandLine = ProgramWord(path);
  for (const std::string& argument : arguments) commandLine += " " + Quoted(argument);
  std::string block = EnvironmentBlock(environment);
  PROCESS_INFORMATION process{};
  // Suspended until it is in the job, so that nothing it starts escapes it;
  // a process group of its own, so that the console's Ctrl-C is not its.
  const BOOL started = CreateProcessA(path.c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                                      CREATE_SUSPENDED | CREATE_NEW_PROCESS_GROUP, block.data(), nullptr, &startup,
                                      &process);
  const DWORD error = started ? 0 : GetLastError();
  CloseHandle(output);
  if (startup.hStdInput != nullptr) CloseHandle(startup.hStdInput);
  if (!started || process.hProcess == nullptr) {
    if (job != nullptr) CloseHandle(job);
    if (started && process.hThread != nullptr) CloseHandle(process.hThread);
    failure = started ? "Windows gave no handle of the process to wait for" : SystemErrorWords(error);
    return false;
  }
  if (job == nullptr || !AssignProcessToJobObject(job, process.hProcess)) {
    // Without a job it still runs, and is ended by itself on a stop.
    if (job != nullptr) CloseHandle(job);
  } else {
    child.group = reinterpret_cast<intptr_t>(job);
  }
  ResumeThread(process.hThread);
  CloseHandle(process.hThread);
  child.id = reinterpret_cast<intptr_t>(process.hProcess);
  return true;
}

bool Ended(Background& child, bool wait) {
  if (child.ended || child.id == -1) {
    child.ended = true;
    return true;
  }
  const HANDLE process = ToHandle(child.id);
  if (WaitForSingleObject(process, wait ? INFINITE : 0) != WAIT_OBJECT_0) return false;
  DWORD code = 0;
  GetExitCodeProcess(process, &code);
  child.ended = true;
  child.byCode = true;
  child.code = static_cast<int>(code);
  CloseHandle(process);
  child.id = -1;
  if (child.group != -1) CloseHandle(ToHandle(child.group));
  child.group = -1;
  return true;
}

void Stop(Background& child, int) {
  if (child.ended || child.id == -1) return;
  if (child.group != -1) TerminateJobObject(ToHandle(child.group), 1);
  else TerminateProcess(ToHandle(child.id), 1);
  Ended(child, true);
}

namespace {

// The console events that stop a run, kept while a StopSignalsHeld lives:
// the numbers they have as signals (Ctrl-C 2, Ctrl-Break 21, the console
// closed 1).
LONG volatile g_stopEvent = 0;

BOOL WINAPI OnStopEvent(DWORD event) {
  const LONG signal = event == CTRL_C_EVENT ? 2 : event == CTRL_BREAK_EVENT ? 21 : 1;
  InterlockedCompareExchange(&g_stopEvent, signal, 0);
  // The system ends the program when this returns after the console is
  // closed: the run gets a moment to stop DOSBox and remove its folder.
  if (signal == 1) Sleep(3000);
  return signal != 1;
}

}  // namespace

StopSignalsHeld::StopSignalsHeld() {
  (void)held_;
  (void)saved_;
  InterlockedExchange(&g_stopEvent, 0);
  HandleConsoleEvents();
  SetConsoleCtrlHandler(OnStopEvent, TRUE);
}

StopSignalsHeld::~StopSignalsHeld() { SetConsoleCtrlHandler(OnStopEvent, FALSE); }

int StopSignalsHeld::Take() { return static_cast<int>(InterlockedExchange(&g_stopEvent, 0)); }

int TerminationSignal() { return 15; }

bool IsInterruptKey(int signal) { return signal == 2 || signal == 21; }

void EndBySignal(int) { RaiseInterrupt(); }

namespace {

// The process is gone: no process has the number, or the one that had it
// has ended. One this user may not look at counts as running.
bool ProcessEnded(DWORD id) {
  const HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, id);
  if (process == nullptr) return GetLastError() == ERROR_INVALID_PARAMETER;
  const bool ended = WaitForSingleObject(process, 0) == WAIT_OBJECT_0;
  CloseHandle(process);
  return ended;
}

// The folders "dosrun.PID.N" under base whose process is gone: a run killed
// outright (TerminateProcess) removes nothing itself, and Windows has no
// watcher that outlives it.
void RemoveLeftFolders(const std::string& base) {
  std::vector<Entry> entries;
  if (!ListDirectory(base, entries)) return;
  for (const Entry& entry : entries) {
    const std::string& name = entry.name;
    if (!entry.isDirectory || name.compare(0, 7, "dosrun.") != 0) continue;
    const size_t dot = name.find('.', 7);
    if (dot == std::string::npos || dot == 7 || dot > 17 ||
        name.find_first_not_of("0123456789", 7) != dot || name.find_first_not_of("0123456789", dot + 1) != std::string::npos)
      continue;
    const unsigned long long id = std::strtoull(name.c_str() + 7, nullptr, 10);
    const std::string full = base + "\\" + name;
    if (id <= 0xFFFFFFFFULL && id != GetCurrentProcessId() && !IsLink(full) && ProcessEnded(static_cast<DWORD>(id)))
      RemoveTree(full);
  }
}

}  // namespace

std::string MakePrivateFolder(const std::string& base, std::string& failure) {
  RemoveLeftFolders(base);
  for (unsigned attempt = 0; attempt < 100; ++attempt) {
    const std::string path = base + "\\dosrun." + std::to_string(GetCurrentProcessId()) + "." +
                             std::to_string(GetTickCount64() % 100000) + std::to_string(attempt);
    if (CreateDirectoryA(path.c_str(), nullptr)) return path;
    if (GetLastError() != ERROR_ALREADY_EXISTS) break;
  }
  failure = "the folder cannot be made (Windows error " + std::to_string(GetLastError()) + ")";
  return {};
}

int MakeFolder(const std::string& path) { return CreateDirectoryA(path.c_str(), nullptr) ? 0 : LastRaw(); }

void RemoveTree(const std::string& path) {
  std::vector<Entry> entries;
  if (ListDirectory(path, entries))
    for (const Entry& entry : entries) {
      const std::string full = path + "\\" + entry.name;
      if (entry.isDirectory && !IsLink(full)) RemoveTree(full);
      else if (entry.isDirectory) RemoveDirectoryA(full.c_str());
      else DeleteFileA(full.c_str());
    }
  RemoveDirectoryA(path.c_str());
}

bool RealFolder(const std::string& path, std::string& absolute) {
  char buffer[MAX_PATH];
  const DWORD length = GetFullPathNameA(path.c_str(), sizeof buffer, buffer, nullptr);
  if (length == 0 || length >= sizeof buffer || KindOf(buffer) != PathKind::Directory) return false;
  absolute = buffer;
  return true;
}

bool CurrentFolder(std::string& path) {
  char buffer[MAX_PATH];
  const DWORD length = GetCurrentDirectoryA(sizeof buffer, buffer);
  if (length == 0 || length >= sizeof buffer) return false;
  path = buffer;
  return true;
}

double MonotonicSeconds() { return static_cast<double>(GetTickCount64()) / 1000.0; }

void Pause(int milliseconds) { Sleep(static_cast<DWORD>(milliseconds)); }

int ReadStandardInputWithin(int, char* buffer, size_t count) {
  DWORD got = 0;
  if (!ReadFile(GetStdHandle(STD_INPUT_HANDLE), buffer, static_cast<DWORD>(count), &got, nullptr) || got == 0)
    return -1;
  return static_cast<int>(got);
}

double SecondsSinceLocalMidnight() {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  return now.wHour * 3600.0 + now.wMinute * 60.0 + now.wSecond + now.wMilliseconds / 1000.0;
}

time_t Now() { return time(nullptr); }

bool LocalTime(time_t seconds, std::tm& result) {
  const int64_t ticks = static_cast<int64_t>(seconds) * 10000000LL + kEpochDifference;
  if (ticks < 0) return false;
  FILETIME file{static_cast<DWORD>(ticks & 0xFFFFFFFF), static_cast<DWORD>(ticks >> 32)};
  SYSTEMTIME universal{}, local{};
  // The zone's rules for that date, summer time included.
  if (!FileTimeToSystemTime(&file, &universal) || !SystemTimeToTzSpecificLocalTime(nullptr, &universal, &local))
    return false;
  result = std::tm{};
  result.tm_year = local.wYear - 1900;
  result.tm_mon = local.wMonth - 1;
  result.tm_mday = local.wDay;
  result.tm_hour = local.wHour;
  result.tm_min = local.wMinute;
  result.tm_sec = local.wSecond;
  result.tm_wday = local.wDayOfWeek;
  return true;
}

}  // namespace dos::host
