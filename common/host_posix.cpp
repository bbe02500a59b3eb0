// POSIX implementation of the host layer.
#include "common/host.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif

#include <algorithm>
#include <climits>
#include <initializer_list>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/errors.h"
#include "common/text.h"

// Carries out the dos::host operations with POSIX calls and turns their failures into raw
// DOS-style numbers, booleans or empty results. Integer-returning file operations pass errno
// through RawFromErrno, so 0 means success. Three file-scope objects hold state: the argument
// list, the saved keyboard modes and the files to remove on an interrupt; the signal handler reads
// the last two. Several calls come in pairs: LockFolder with UnlockFolder, RemoveOnInterrupt with
// KeepOnInterrupt, HoldKeyboard with ReleaseKeyboard, and StartBackground with Ended or Stop,
// which collect the child.
extern char** environ;

namespace dos::host {

namespace {
// Holds the arguments without the program name. Arguments() returns a reference to it, so a later
// SetArguments changes what earlier callers see.
std::vector<std::string> g_arguments;
}  // namespace

// Many causes share one number, so a caller cannot tell EEXIST from EACCES afterwards. Pass errno
// before any cleanup call that may overwrite it, as LockFolder does before its close.
int RawFromErrno(int error) {
  switch (error) {
    case 0: return 0;
    case ENOENT: return kRawNoSuchFile;
    case ENOTDIR: return kRawNoSuchPath;
    case EMFILE:
    case ENFILE: return kRawTooManyFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case EEXIST:
    case ENOTEMPTY:
    case ELOOP:
    case ETXTBSY: return kRawAccessDenied;
    case EBADF: return kRawBadFileNumber;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return kRawShortWrite;
    case EXDEV: return 74;         // "Rename across disks"
    case ENAMETOOLONG: return kRawBadName;
    case ENOMEM: return 8;
    default: return 57;  // "Device I/O error"
  }
}

// The name is cut from the path as given, not read from the folder: "dir/a.txt" gives "a.txt". A
// dangling link counts as present, and name stays untouched on false.
bool NameOnDisk(const std::string& path, std::string& name) {
  if (!LinkExists(path)) return false;
  const size_t slash = path.find_last_of('/');
  name = slash == std::string::npos ? path : path.substr(slash + 1);
  return true;
}

bool NativeDrive(char, std::string&) { return false; }

namespace {
// Sorts entries by name in byte order. Large folders are sorted by the
// first eight bytes of each name, as one number, and by the whole name only
// where those agree: far fewer string comparisons and no string moved but
// once.
void SortByName(std::vector<Entry>& entries) {
  // The index leads back to the entry, which stays in place until the sort is over.
  struct Key {
    uint64_t prefix;
    uint32_t index;
  };
  std::vector<Key> keys(entries.size());
  for (size_t i = 0; i < entries.size(); ++i) {
    uint64_t prefix = 0;
    const std::string& name = entries[i].name;
    // The first byte lands in the highest place, so comparing numbers compares bytes in order.
    // Short names are filled with zeros: "ab" gives 0x6162000000000000, below "abc" with
    // 0x6162630000000000. The unsigned cast keeps bytes from 0x80 up from being sign-extended.
    for (size_t at = 0; at < 8; ++at)
      prefix = prefix << 8 | (at < name.size() ? static_cast<unsigned char>(name[at]) : 0u);
    keys[i] = {prefix, static_cast<uint32_t>(i)};
  }
  std::sort(keys.begin(), keys.end(), [&entries](const Key& a, const Key& b) {
    // "document1" and "document2" share all eight bytes, so the whole names decide between them.
    if (a.prefix != b.prefix) return a.prefix < b.prefix;
    return entries[a.index].name < entries[b.index].name;
  });
  std::vector<Entry> sorted;
  sorted.reserve(entries.size());
  // Each index occurs once in keys, so no entry is moved from twice.
  for (const Key& key : keys) sorted.push_back(std::move(entries[key.index]));
  entries = std::move(sorted);
}
}  // namespace

// An empty path means the current folder. The old entries are dropped even when the folder cannot
// be opened. readdir promises no order, hence the sort at the end.
bool ListDirectory(const std::string& path, std::vector<Entry>& entries) {
  entries.clear();
  DIR* dir = opendir(path.empty() ? "." : path.c_str());
  if (dir == nullptr) return false;
  while (dirent* entry = readdir(dir)) {
    std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    bool isDirectory = entry->d_type == DT_DIR;
    // Some file systems leave the type unknown, and a link has to be followed to learn what it
    // leads to. A dangling link fails the stat and is listed as no directory.
    if (entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK) {
      struct stat info {};
      // An empty path must not gain a slash, or the name would be looked up in the root folder.
      const std::string full = (path.empty() ? std::string() : path + "/") + name;
      isDirectory = stat(full.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
    }
    entries.push_back({std::move(name), isDirectory});
  }
  closedir(dir);
  SortByName(entries);
  return true;
}

// Follows links, so a dangling one is Missing here although LinkExists finds it. Any failed stat,
// a refused one too, counts as Missing; whatever is no directory, devices and pipes included, is
// File.
PathKind KindOf(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return PathKind::Missing;
  return S_ISDIR(info.st_mode) ? PathKind::Directory : PathKind::File;
}

bool LinkExists(const std::string& path) {
  struct stat info {};
  return lstat(path.c_str(), &info) == 0;
}

bool IsLink(const std::string& path) {
  struct stat info {};
  return lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

// Judges the name itself, so a link that leads to a device is not a device here.
bool IsDevice(const std::string& path) {
  struct stat info {};
  return lstat(path.c_str(), &info) == 0 && (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode));
}

// Separates "not there" from "could not look": ENOENT and ENOTDIR give 0 with exists false, while
// EACCES gives an error. Check the result before relying on exists.
int LookAt(const std::string& path, bool& exists) {
  struct stat info {};
  exists = lstat(path.c_str(), &info) == 0;
  if (exists || errno == ENOENT || errno == ENOTDIR) return 0;
  return RawFromErrno(errno);
}

namespace {
// Device and inode tell which file it is; size and time tell whether it changed. Widening before
// the multiplication keeps the nanoseconds in 64 bits: 2 s and 5 ns give 2000000005.
Identity IdentityFrom(const struct stat& info) {
  Identity identity;
  identity.exists = true;
  identity.device = static_cast<uint64_t>(info.st_dev);
  identity.inode = static_cast<uint64_t>(info.st_ino);
  identity.size = static_cast<int64_t>(info.st_size);
  identity.modifiedNanos = static_cast<int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
  return identity;
}
}  // namespace

// Follows links. A missing file is no error: the result is 0 and the identity stays at its
// defaults, so the caller must look at exists.
int IdentityOf(const std::string& path, Identity& identity) {
  identity = Identity{};
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return errno == ENOENT || errno == ENOTDIR ? 0 : RawFromErrno(errno);
  identity = IdentityFrom(info);
  return 0;
}

// Describes the open file itself, even after its name was moved or removed, so it can be compared
// with what IdentityOf finds at the path now.
int IdentityOfHandle(int handle, Identity& identity) {
  identity = Identity{};
  struct stat info {};
  if (fstat(handle, &info) != 0) return RawFromErrno(errno);
  identity = IdentityFrom(info);
  return 0;
}

// Locks the folder's own descriptor, so no lock file is needed. On 0 the caller owns lock and must
// hand it to UnlockFolder; on failure it is negative. The lock is advisory and holds off only
// those who also use flock.
int LockFolder(const std::string& folder, int& lock) {
  lock = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (lock < 0) return RawFromErrno(errno);
  // A commit is a few calls long: a lock held for seconds is a run that
  // hangs, and waiting on it for ever would hang this one too.
  constexpr int kTries = 500;
  // With 10 ms between tries, 500 tries give up after about five seconds.
  for (int attempt = 0; attempt < kTries; ++attempt) {
    if (flock(lock, LOCK_EX | LOCK_NB) == 0) return 0;
    if (errno != EWOULDBLOCK && errno != EINTR) {
      // A file system without locks: the check alone must do.
      if (errno == ENOLCK || errno == EOPNOTSUPP || errno == ENOSYS) return 0;
      // Converted before the close, which may set errno itself.
      const int raw = RawFromErrno(errno);
      close(lock);
      lock = -1;
      return raw;
    }
    usleep(10000);
  }
  close(lock);
  lock = -1;
  return kRawLockingConflict;
}

// Marks a file as in use for HeldByAnotherRun. The lock lasts as long as the open file does, so it
// also goes when the process dies. Where locking fails, the file merely looks unheld.
void HoldNewFile(int handle) { (void)flock(handle, LOCK_EX | LOCK_NB); }

// Tries for a shared lock without waiting; only a refusal because of a conflicting lock counts as
// held. A file that cannot be opened counts as not held. Since flock belongs to the open file and
// not the process, a file locked here through HoldNewFile also answers true.
bool HeldByAnotherRun(const std::string& path) {
  // O_NONBLOCK keeps a FIFO without a writer from stalling the open, and O_NOFOLLOW refuses a link
  // as the last part of the path.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  const bool held = flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  close(fd);
  return held;
}

void UnlockFolder(int lock) {
  if (lock >= 0) close(lock);  // closing lets the lock go
}

bool IsPipeOrSocket(const std::string& path) {
  struct stat info {};
  return lstat(path.c_str(), &info) == 0 && (S_ISFIFO(info.st_mode) || S_ISSOCK(info.st_mode));
}

// Device and inode together identify a file, so two hard links, or a link and its target, are the
// same. If either path cannot be looked up the answer is false.
bool SameFile(const std::string& first, const std::string& second) {
  struct stat a {}, b {};
  return stat(first.c_str(), &a) == 0 && stat(second.c_str(), &b) == 0 && a.st_dev == b.st_dev &&
         a.st_ino == b.st_ino;
}

bool ModificationTime(const std::string& path, time_t& seconds) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return false;
  seconds = info.st_mtime;
  return true;
}

// A failed lookup returns the default Facts; an empty path stands for the current folder.
Facts FactsOf(const std::string& path) {
  Facts facts;
  struct stat info {};
  if (stat(path.empty() ? "." : path.c_str(), &info) != 0) return facts;
  facts.kind = S_ISDIR(info.st_mode) ? PathKind::Directory : PathKind::File;
  facts.modified = info.st_mtime;
  facts.modifiedNanos = static_cast<int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
  return facts;
}

// Uses the same epoch and unit as modifiedNanos, so the two can be compared directly.
int64_t NowNanos() {
  timespec now {};
  clock_gettime(CLOCK_REALTIME, &now);
  return static_cast<int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// On 0 the caller owns the open handle. On any error nothing is left open and handle must not be
// used, even if a number remains in it. isRegularFile is set only once the file was opened and
// examined.
int Open(const std::string& path, Access access, int& handle, bool& isRegularFile) {
  int flags = O_CLOEXEC;
  switch (access) {
    // Not waiting at the open for a FIFO's writer: it is refused below.
    case Access::Read: flags |= O_RDONLY | O_NONBLOCK; break;
    case Access::ReadStream: flags |= O_RDONLY; break;
    case Access::ReadWrite: flags |= O_RDWR | O_CREAT; break;
    case Access::Create: flags |= O_RDWR | O_CREAT | O_TRUNC; break;
    case Access::CreateNoLink: flags |= O_RDWR | O_CREAT | O_TRUNC | O_NOFOLLOW; break;
    // O_EXCL makes the test for an existing file and the creation one step, so success proves that
    // this call made the file.
    case Access::CreateNew: flags |= O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW; break;
  }
  // A directory is never a file: refuse it before O_TRUNC or O_CREAT see it.
  if (KindOf(path) == PathKind::Directory) return kRawAccessDenied;
  // The mode 0666 is narrowed by the process's umask.
  handle = open(path.c_str(), flags, 0666);
  if (handle < 0) return RawFromErrno(errno);
  struct stat info {};
  // The other creating modes may have opened a file that was already there, which giveUp must not
  // delete.
  const bool created = access == Access::CreateNew;
  // A file made here and given up again must not stay behind.
  const auto giveUp = [&](int raw) {
    close(handle);
    if (created) unlink(path.c_str());
    return raw;
  };
  if (fstat(handle, &info) != 0) return giveUp(RawFromErrno(errno));
  // The path may have changed since KindOf looked, so the opened object is examined once more
  // through its handle.
  if (S_ISDIR(info.st_mode)) return giveUp(kRawAccessDenied);
  isRegularFile = S_ISREG(info.st_mode);
  // A FIFO or socket may never end; a device opened to read and write
  // (/dev/full as a test of a full disk) has an end of its own.
  const bool endless = S_ISFIFO(info.st_mode) || S_ISSOCK(info.st_mode);
  // Read takes regular files only, ReadStream takes FIFOs as well, and ReadWrite refuses just
  // FIFOs and sockets. The creating modes have no such test.
  if (access == Access::Read && !isRegularFile) return giveUp(kRawNotRegular);
  if (access == Access::ReadWrite && endless) return giveUp(kRawNotRegular);
  if (access == Access::ReadStream && !isRegularFile && !S_ISFIFO(info.st_mode)) return giveUp(kRawNotRegular);
  // The flag served the open alone; later reads are to behave as ordinary blocking ones.
  if (access == Access::Read) fcntl(handle, F_SETFL, fcntl(handle, F_GETFL) & ~O_NONBLOCK);
  return 0;
}

int Close(int handle) { return close(handle) == 0 ? 0 : RawFromErrno(errno); }

// Repeats until count bytes are in or the input ends, so 0 with got below count means the end was
// reached. After an error, got still tells how many bytes arrived.
int ReadAt(int handle, int64_t offset, char* buffer, size_t count, size_t& got) {
  got = 0;
  while (got < count) {
    ssize_t n = pread(handle, buffer + got, count - got, offset + static_cast<int64_t>(got));
    // A pipe has no positions and refuses pread with ESPIPE; it is read from where it stands and
    // offset plays no part.
    if (n < 0 && errno == ESPIPE) n = read(handle, buffer + got, count - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      return RawFromErrno(errno);
    }
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  return 0;
}

// Continues after a partial write: if 4 of 10 bytes are taken, the next call writes 6 at offset +
// 4. With seekable false the offset is ignored and the bytes go to the current position.
int WriteAt(int handle, int64_t offset, const char* data, size_t count, bool seekable) {
  size_t done = 0;
  while (done < count) {
    const ssize_t n = seekable
                          ? pwrite(handle, data + done, count - done, offset + static_cast<int64_t>(done))
                          : write(handle, data + done, count - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return RawFromErrno(errno);
    }
    // No progress and no error would otherwise loop for ever.
    if (n == 0) return kRawShortWrite;
    done += static_cast<size_t>(n);
  }
  return 0;
}

// Anything but a regular file reports 0, since st_size has no dependable meaning there.
int Size(int handle, int64_t& size) {
  struct stat info {};
  if (fstat(handle, &info) != 0) return RawFromErrno(errno);
  size = S_ISREG(info.st_mode) ? info.st_size : 0;
  return 0;
}

int Unlink(const std::string& path) { return unlink(path.c_str()) == 0 ? 0 : RawFromErrno(errno); }

int RenameNoReplace(const std::string& from, const std::string& to) {
#ifdef RENAME_NOREPLACE
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  // These two say that the kernel or file system lacks the flag. Any other error, such as an
  // existing target, is the final answer.
  if (errno != EINVAL && errno != ENOSYS) return RawFromErrno(errno);
#endif
  // Without an atomic no-replace rename, a hard link refuses an existing
  // target just the same; directories and links across devices fall back to
  // a checked rename.
  if (link(from.c_str(), to.c_str()) == 0) {
    // The file has both names at this point. If the old one cannot be removed the new one is taken
    // back, so a failure leaves the names as they were.
    if (unlink(from.c_str()) == 0) return 0;
    const int raw = RawFromErrno(errno);
    unlink(to.c_str());
    return raw;
  }
  if (errno == EEXIST) return kRawAccessDenied;
  // Looks at the name itself, so a dangling link at the target is protected too.
  if (LinkExists(to)) return kRawAccessDenied;
  return rename(from.c_str(), to.c_str()) == 0 ? 0 : RawFromErrno(errno);
}

int Sync(int handle) {
  while (fsync(handle) != 0) {
    if (errno == EINTR) continue;
    // A file that cannot be synced (a pipe, some special files) has nothing
    // to lose by it.
    if (errno == EINVAL || errno == EROFS) return 0;
    return RawFromErrno(errno);
  }
  return 0;
}

// Starts writing the range to disk without waiting, which leaves a later Sync less to do. It
// promises nothing about durability, so its result is dropped.
void StartWriteBack(int handle, int64_t offset, int64_t count) {
#if defined(__linux__)
  (void)sync_file_range(handle, offset, count, SYNC_FILE_RANGE_WRITE);
#else
  (void)handle;
  (void)offset;
  (void)count;
#endif
}

// rename swaps the target in one step, so others see either the old file or the new one. The
// file's own data is not synced here; that takes a Sync on its handle beforehand.
int RenameReplacing(const std::string& from, const std::string& to) {
  if (rename(from.c_str(), to.c_str()) != 0) return RawFromErrno(errno);
  const size_t slash = to.find_last_of('/');
  // "d/a.txt" gives "d", "/a.txt" gives "/" and "a.txt" gives ".".
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : to.substr(0, slash);
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    // The rename is done; a folder that cannot be synced only makes it less
    // certain to outlive a crash of the machine.
    (void)fsync(fd);
    close(fd);
  }
  return 0;
}

// link refuses an existing newName, which comes back as access denied. After success both names
// lead to the same file.
int LinkNoReplace(const std::string& existing, const std::string& newName) {
  return link(existing.c_str(), newName.c_str()) == 0 ? 0 : RawFromErrno(errno);
}

int CopyPermissions(const std::string& path, int handle) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return RawFromErrno(errno);
  // The mask drops the file type bits and keeps the permissions with setuid, setgid and sticky.
  // fchmod is not narrowed by the umask, unlike the mode given to open.
  return fchmod(handle, info.st_mode & 07777) == 0 ? 0 : RawFromErrno(errno);
}

bool MayWrite(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return false;
  // Root passes the access test even on a file of mode 0444, so a file without any write bit is
  // refused first.
  if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return false;
  return access(path.c_str(), W_OK) == 0;
}

// Resolves only when the last part of the path is a link; other paths come back as given. A
// dangling link or a loop makes realpath fail and also returns the path unchanged.
std::string FinalPath(const std::string& path) {
  struct stat info {};
  if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
  char* resolved = realpath(path.c_str(), nullptr);
  if (resolved == nullptr) return path;
  std::string result(resolved);
  std::free(resolved);
  return result;
}

void WriteStandard(int stream, std::string_view bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(stream, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // a closed pipe or a full disk: console output is best effort
    done += static_cast<size_t>(n);
  }
}

bool IsTerminal(int stream) { return isatty(stream) == 1; }

// True when both go to one terminal or one file, as after "2>&1". A closed stream gives false.
bool OutputAndErrorShareFile() {
  struct stat out {}, error {};
  if (fstat(1, &out) != 0 || fstat(2, &error) != 0) return false;
  return out.st_dev == error.st_dev && out.st_ino == error.st_ino;
}

// Reaches the controlling terminal even when the standard streams are redirected. Without such a
// terminal the bytes are dropped.
void WriteTerminal(std::string_view bytes) {
  const int fd = open("/dev/tty", O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return;
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  close(fd);
}

// Ends the program by a real SIGINT, so the parent sees that cause. The keyboard is released first
// because death by a signal runs no exit hooks.
void RaiseInterrupt() {
  ReleaseKeyboard();
  signal(SIGINT, SIG_DFL);
  sigset_t interrupt;
  sigemptyset(&interrupt);
  sigaddset(&interrupt, SIGINT);
  // A blocked signal would only stay pending after raise.
  sigprocmask(SIG_UNBLOCK, &interrupt, nullptr);
  raise(SIGINT);
  _exit(128 + SIGINT);  // only if the signal could not end the program
}

// Returns 0 to 255, or -1 at the end or on an error; the unsigned byte keeps 0xFF apart from -1.
// Reading one byte at a time leaves the rest for whoever reads the stream next.
int ReadStandardInputByte() {
  unsigned char byte = 0;
  for (;;) {
    const ssize_t n = read(0, &byte, 1);
    if (n == 1) return byte;
    if (n < 0 && errno == EINTR) continue;
    return -1;
  }
}

namespace {
// Raw, non-blocking input: no line editing, no echo, no signal keys.
termios RawModeOf(const termios& normal) {
  termios raw = normal;
  // Ctrl-C now arrives as byte 3 instead of a signal.
  raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO | ISIG));
  // Enter stays a carriage return, and Ctrl-S and Ctrl-Q come through as keys.
  raw.c_iflag &= static_cast<tcflag_t>(~(ICRNL | IXON));
  // With both at zero a read returns at once, even with nothing typed; the waiting is done by poll
  // in ReadWaiting.
  raw.c_cc[VMIN] = 0;
  raw.c_cc[VTIME] = 0;
  return raw;
}

// Raw terminal input for the duration of one call.
class RawTerminal {
 public:
  // If the modes cannot be read, as on something that is no terminal, ok() is false and the
  // destructor changes nothing.
  explicit RawTerminal(int fd) : fd_(fd) {
    ok_ = tcgetattr(fd_, &saved_) == 0;
    if (!ok_) return;
    const termios raw = RawModeOf(saved_);
    tcsetattr(fd_, TCSANOW, &raw);
  }
  ~RawTerminal() {
    if (ok_) tcsetattr(fd_, TCSANOW, &saved_);
  }
  // A copy would restore the modes a second time, perhaps after someone else had changed them.
  RawTerminal(const RawTerminal&) = delete;
  RawTerminal& operator=(const RawTerminal&) = delete;
  bool ok() const { return ok_; }

 private:
  int fd_;
  bool ok_ = false;
  termios saved_{};
};

// Waits the full time for the first byte, then only 10 ms for each further batch. A key that sends
// several bytes, such as ESC [ A, thus comes back whole. Empty means that nothing came.
std::string ReadWaiting(int fd, int waitMilliseconds) {
  std::string bytes;
  pollfd entry{fd, POLLIN, 0};
  while (poll(&entry, 1, bytes.empty() ? waitMilliseconds : 10) > 0) {
    char buffer[64];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) break;
    bytes.append(buffer, static_cast<size_t>(n));
  }
  return bytes;
}

// The keyboard held in raw mode from the first key poll of a question to
// its answer: keys typed between two polls are neither echoed nor taken as
// signals. The normal modes come back however the program ends.
struct HeldKeyboard {
  // While this is true, saved holds the modes to go back to.
  bool raw = false;
  termios saved{};
};
HeldKeyboard g_keyboard;

void RestoreKeyboard() {
  // The exit hook, the signal handler and ReleaseKeyboard all end up here, so a call with nothing
  // held must do nothing.
  if (!g_keyboard.raw) return;
  g_keyboard.raw = false;
  tcsetattr(0, TCSANOW, &g_keyboard.saved);
}

// The files an interrupt removes, kept where a signal handler can reach
// them without allocating.
struct InterruptRemovals {
  static constexpr int kSlots = 16;
  // Includes the closing zero byte, so the longest path kept has 4095 bytes.
  static constexpr size_t kLongest = 4096;
  char paths[kSlots][kLongest] = {};
  // A path counts only while its flag is set. sig_atomic_t lets the handler read the flag whole at
  // any moment.
  volatile sig_atomic_t used[kSlots] = {};
};
InterruptRemovals g_removals;

// Runs inside the signal handler, so it uses only unlink and the fixed arrays.
void RemovePendingFiles() {
  for (int i = 0; i < InterruptRemovals::kSlots; ++i)
    if (g_removals.used[i]) unlink(g_removals.paths[i]);
}

void RestoreKeyboardAndDie(int signal) {
  RemovePendingFiles();
  RestoreKeyboard();
  // The signal is blocked while its handler runs, so the raise takes effect on return. The program
  // then dies by that very signal and its parent sees the true cause.
  std::signal(signal, SIG_DFL);
  raise(signal);
}

// Ends the program by these signals through the handler above, where nobody
// chose another handling.
void HandleEndingSignals(std::initializer_list<int> signals) {
  for (int signal : signals) {
    struct sigaction current {};
    sigaction(signal, nullptr, &current);
    // Keeps an ignored signal ignored, as under nohup, and leaves other handlers alone. Once this
    // handler is in place, further calls change nothing.
    if (current.sa_handler != SIG_DFL) continue;
    struct sigaction handler {};
    handler.sa_handler = RestoreKeyboardAndDie;
    sigemptyset(&handler.sa_mask);
    sigaction(signal, &handler, nullptr);
  }
}

}  // namespace

// Registers a file for removal if SIGINT, SIGTERM or SIGHUP ends the program; KeepOnInterrupt
// takes it off again. A path that is too long, or one that finds all 16 slots in use, is silently
// not registered.
void RemoveOnInterrupt(const std::string& path) {
  if (path.size() >= InterruptRemovals::kLongest) return;
  HandleEndingSignals({SIGINT, SIGTERM, SIGHUP});
  for (int i = 0; i < InterruptRemovals::kSlots; ++i) {
    if (g_removals.used[i]) continue;
    std::memcpy(g_removals.paths[i], path.c_str(), path.size() + 1);
    // Set after the copy, so a signal arriving in between does not find half a path.
    g_removals.used[i] = 1;
    return;
  }
}

// Holds back the ending signals for the object's lifetime. One that arrives meanwhile stays
// pending and strikes when the destructor restores the mask.
EndingSignalsHeld::EndingSignalsHeld() {
  static_assert(sizeof(sigset_t) <= sizeof saved_);
  sigset_t ending;
  sigemptyset(&ending);
  for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&ending, signal);
  sigprocmask(SIG_BLOCK, &ending, reinterpret_cast<sigset_t*>(saved_));
}

// Restores the earlier mask instead of unblocking, so nested objects work and a signal blocked
// before stays blocked.
EndingSignalsHeld::~EndingSignalsHeld() { sigprocmask(SIG_SETMASK, reinterpret_cast<sigset_t*>(saved_), nullptr); }

// Compares the text, so the path must be spelled as it was for RemoveOnInterrupt. Every matching
// slot is freed.
void KeepOnInterrupt(const std::string& path) {
  for (int i = 0; i < InterruptRemovals::kSlots; ++i)
    if (g_removals.used[i] && path == g_removals.paths[i]) g_removals.used[i] = 0;
}

bool HoldKeyboard() {
  // Reading the modes again now would save the raw ones as normal and lose the real ones.
  if (g_keyboard.raw) return true;
  termios saved{};
  if (tcgetattr(0, &saved) != 0) return false;
  // A static is initialised once, so the exit hook is registered a single time however often the
  // keyboard is held.
  static const bool registered = std::atexit(RestoreKeyboard) == 0;
  (void)registered;
  HandleEndingSignals({SIGTERM, SIGHUP});
  // Stored before the terminal changes, so that the modes to restore are in place once raw is set.
  g_keyboard.saved = saved;
  const termios raw = RawModeOf(saved);
  if (tcsetattr(0, TCSANOW, &raw) != 0) return false;
  g_keyboard.raw = true;
  return true;
}

// Leaves the keyboard held after it returns; the caller ends that with ReleaseKeyboard. An empty
// result means no key or no terminal.
std::string ReadTerminalKeys(int waitMilliseconds) {
  if (!HoldKeyboard()) return {};
  return ReadWaiting(0, waitMilliseconds);
}

void ReleaseKeyboard() { RestoreKeyboard(); }

// Asks stream 2 because the Screen functions write there. A size of zero counts as unknown, and
// rows and columns then stay untouched.
bool TerminalSize(int& rows, int& columns) {
  winsize size{};
  if (ioctl(2, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) return false;
  rows = size.ws_row;
  columns = size.ws_col;
  return true;
}

// Sends the cursor position request and parses the reply: "\033[12;40R" gives row 12, column 40,
// counted from 1. It waits up to 200 ms for the reply to begin.
bool QueryCursor(int& row, int& column) {
  const int fd = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  bool found = false;
  {
    // Lives in an inner block so that its destructor restores the modes before fd is closed.
    RawTerminal raw(fd);
    if (raw.ok() && write(fd, "\033[6n", 4) == 4) {
      const std::string answer = ReadWaiting(fd, 200);
      // Keys typed earlier may stand before the reply, so the last escape sequence is taken.
      const size_t start = answer.rfind("\033[");
      if (start != std::string::npos &&
          std::sscanf(answer.c_str() + start, "\033[%d;%dR", &row, &column) == 2)
        found = true;
    }
  }
  close(fd);
  return found;
}

// Saves the cursor, moves, writes and restores it, so the visible cursor stays where it was. Rows
// and columns count from 1: row 3, column 5 becomes "\033[3;5H". A negative colour sends no
// attribute reset.
void ScreenWrite(int row, int column, std::string_view text, int colour) {
  std::string out = "\0337\033[" + std::to_string(row) + ";" + std::to_string(column) + "H";
  if (colour >= 0) out += "\033[0m";  // a terminal shows the standard colours only
  out += text;
  out += "\0338";
  WriteStandard(2, out);
}

void ScreenMoveCursor(int row, int column) {
  WriteStandard(2, "\033[" + std::to_string(row) + ";" + std::to_string(column) + "H");
}

void ScreenShowCursor(bool visible) { WriteStandard(2, visible ? "\033[?25h" : "\033[?25l"); }

void ScreenBell() { WriteStandard(2, "\a"); }

// Must run before the program opens any file of its own.
void OpenStandardStreams() {
  // A stream closed by the caller would otherwise be taken by the first file
  // opened, and console output would land in that file.
  for (int stream = 0; stream <= 2; ++stream) {
    if (fcntl(stream, F_GETFD) != -1 || errno != EBADF) continue;
    const int fd = open("/dev/null", stream == 0 ? O_RDONLY : O_WRONLY);
    // open returns the lowest free number, which is normally the stream itself; otherwise the
    // descriptor is moved there.
    if (fd >= 0 && fd != stream) {
      dup2(fd, stream);
      close(fd);
    }
  }
}

// The min keeps the range valid when argc is 0 and there is no program name to skip.
void SetArguments(int argc, char** argv) { g_arguments.assign(argv + std::min(argc, 1), argv + argc); }

const std::vector<std::string>& Arguments() { return g_arguments; }

// Joins with single spaces and adds no quotes, so the arguments "a b" and "c" become "a b c" and
// the boundary is lost.
std::string CommandTail() {
  std::string tail;
  for (size_t i = 0; i < g_arguments.size(); ++i) {
    if (i > 0) tail += ' ';
    tail += g_arguments[i];
  }
  return tail;
}

// Relies on the /proc link to the running program and returns an empty string where that is
// absent. readlink adds no closing zero, so its length is used. "/usr/bin/prog" gives "/usr/bin"
// and "/prog" gives "/".
std::string ProgramDirectory() {
  char path[4096];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return {};
  const std::string file(path, static_cast<size_t>(n));
  const size_t slash = file.rfind('/');
  return slash == std::string::npos ? std::string() : file.substr(0, slash == 0 ? 1 : slash);
}

std::vector<std::string> Environment() {
  std::vector<std::string> block;
  for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) block.emplace_back(*entry);
  return block;
}

// The view need not end in a zero byte, so getenv gets a copy. A variable that is set but empty
// still gives true.
bool GetEnvironment(std::string_view name, std::string& value) {
  const char* found = std::getenv(std::string(name).c_str());
  if (found == nullptr) return false;
  value = found;
  return true;
}

// Folders carry execute bits too, so the test for a regular file is needed.
bool IsExecutableFile(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
}

std::string FindOnPath(const std::string& name) {
  std::string list;
  if (!GetEnvironment("PATH", list)) return {};
  size_t from = 0;
  for (;;) {
    // The last entry has no colon, so its end is the list's. For "/bin:/usr/bin" the first pass
    // ends at 4, the second starts at 5 and ends at 13, the size, which stops the search.
    const size_t end = std::min(list.find(':', from), list.size());
    std::string directory = list.substr(from, end - from);
    // An empty entry is the current folder, as the host's own shell takes
    // it (PRJMAINT's walker stops there instead, dosrun's skips it).
    if (directory.empty()) directory = ".";
    const std::string candidate = directory + "/" + name;
    if (IsExecutableFile(candidate)) return candidate;
    if (end == list.size()) return {};
    from = end + 1;
  }
}

namespace {
// Why execve refused the file, in words.
std::string WhyNotStarted(const std::string& path, int error) {
  switch (error) {
    case ENOENT: {
      // The file is there (it was found): what is missing is the program
      // that its "#!" line names.
      std::string line;
      if (const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC); fd >= 0) {
        char buffer[256];
        const ssize_t n = read(fd, buffer, sizeof buffer);
        close(fd);
        if (n > 2 && buffer[0] == '#' && buffer[1] == '!') line.assign(buffer + 2, static_cast<size_t>(n - 2));
      }
      if (line.empty()) return "file not found";
      // The buffer may hold further lines of the script; only the first one counts.
      line = line.substr(0, line.find_first_of("\r\n"));
      const size_t start = line.find_first_not_of(" \t");
      if (start == std::string::npos) return "its #! line names no interpreter";
      // "/usr/bin/env python" is cut to "/usr/bin/env". Without a blank the length is huge, and
      // substr limits it to the end of the line.
      line = line.substr(start, line.find_first_of(" \t", start) - start);
      return "its interpreter " + line + " is missing";
    }
    case ENOTDIR: return "path not found";
    case EACCES:
    case EPERM: return "it is not executable (no permission to run it)";
    case ENOEXEC: return "it is not in a format that this host can run";
    case ENOMEM:
    case E2BIG: return "not enough memory";
    default: return std::strerror(error);
  }
}
}  // namespace

// Runs the program and waits. Its exit code fills the low byte; a signal adds 0x100 for SIGINT and
// SIGQUIT or 0x200 for others, so signal 2 gives 0x102 and signal 9 gives 0x209. If it could not
// be run or waited for, notStarted holds the reason. Check that first, since a returned 2 may also
// be an exit code.
uint16_t Spawn(const std::string& path, const std::vector<std::string>& arguments, std::string& notStarted) {
  notStarted.clear();
  std::vector<char*> argv;
  std::vector<std::string> copies(arguments);
  copies.insert(copies.begin(), path);
  // The pointers lead into copies, which must not grow or change from here until the spawn.
  for (std::string& argument : copies) argv.push_back(argument.data());
  argv.push_back(nullptr);
  // As system() does: while the child runs, Ctrl-C and Ctrl-\ are the
  // child's alone (it gets their default handling); the caller sees them in
  // the child's result.
  struct sigaction ignore {}, savedInterrupt {}, savedQuit {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  // Set before the child exists, so no key press falls into a gap in which the caller would be
  // ended.
  sigaction(SIGINT, &ignore, &savedInterrupt);
  sigaction(SIGQUIT, &ignore, &savedQuit);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  // Ignored signals stay ignored across an exec, so the child has to be given the defaults
  // explicitly.
  sigaddset(&defaults, SIGINT);
  sigaddset(&defaults, SIGQUIT);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  pid_t child = 0;
  // Returns the error number itself rather than setting errno.
  const int error = posix_spawn(&child, path.c_str(), nullptr, &attributes, argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  int status = 0;
  bool waited = error == 0;
  while (waited && waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) waited = false;
  }
  // Restored before any of the returns below.
  sigaction(SIGINT, &savedInterrupt, nullptr);
  sigaction(SIGQUIT, &savedQuit, nullptr);
  if (error != 0) {
    notStarted = WhyNotStarted(path, error);
    switch (error) {
      case ENOENT:
      case ENOTDIR: return 2;
      case ENOMEM:
      case E2BIG: return 8;
      case ENOEXEC: return 11;
      default: return 5;
    }
  }
  if (!waited) {
    notStarted = "it could not be waited for";
    return 5;
  }
  if (WIFEXITED(status)) return static_cast<uint16_t>(WEXITSTATUS(status) & 0xFF);
  if (WIFSIGNALED(status)) {
    const int signal = WTERMSIG(status);
    // The signal's number stands in the low byte, so the cause can be told.
    const uint16_t kind = (signal == SIGINT || signal == SIGQUIT) ? 0x100 : 0x200;
    return static_cast<uint16_t>(kind | (signal & 0xFF));
  }
  return 0x200;
}


uint16_t SpawnWithTail(const std::string& path, std::string_view tail, std::string& notStarted) {
  return Spawn(path, dos::SplitTail(tail), notStarted);
}

std::string DefaultCommandProcessor() { return "/bin/sh"; }

// Translates "/C" in either case to the shell's "-c": "/C ls -l" runs with the single argument "ls
// -l". Only one leading blank is dropped. Any other tail is split into arguments as usual.
uint16_t SpawnCommandProcessor(const std::string& path, std::string_view tail, std::string& notStarted) {
  if (tail.size() >= 2 && tail[0] == '/' && (tail[1] == 'C' || tail[1] == 'c')) {
    std::string_view text = tail.substr(2);
    if (!text.empty() && text[0] == ' ') text.remove_prefix(1);
    return Spawn(path, {"-c", std::string(text)}, notStarted);
  }
  return SpawnWithTail(path, tail, notStarted);
}

// Runs the exit hooks, among them the one that restores the keyboard. Only the low byte survives,
// so 256 becomes 0.
void Exit(int code) { std::exit(code & 0xFF); }

namespace {
constexpr int kStopSignals[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP};
}  // namespace

// True means that the program really replaced the child, not just that the fork worked. The child
// gets its own process group, an empty input and the log as output. The caller must collect it
// with Ended or Stop.
bool StartBackground(const std::string& path, const std::vector<std::string>& arguments,
                     const std::vector<std::string>& environment, const std::string& log,
                     Background& child, std::string& failure) {
  child = Background{};
  // All strings and pointer arrays are built before the fork, so the child need not allocate.
  std::vector<std::string> argumentCopies(arguments), environmentCopies(environment);
  argumentCopies.insert(argumentCopies.begin(), path);
  std::vector<char*> argv, envp;
  for (std::string& argument : argumentCopies) argv.push_back(argument.data());
  argv.push_back(nullptr);
  for (std::string& entry : environmentCopies) envp.push_back(entry.data());
  envp.push_back(nullptr);

  // The child reports a failed execve through this pipe; a successful one
  // closes it.
  int report[2];
  if (pipe(report) != 0) {
    failure = std::strerror(errno);
    return false;
  }
  // Closing on exec is what signals success: the read below then finds the end of the pipe instead
  // of an error number.
  fcntl(report[0], F_SETFD, FD_CLOEXEC);
  fcntl(report[1], F_SETFD, FD_CLOEXEC);
  const pid_t parent = getpid();
  const pid_t pid = fork();
  if (pid == 0) {
    // Done in both parent and child, so the group exists whichever of them runs first.
    setpgid(0, 0);
#ifdef __linux__
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The parent may have died before the request above took effect; the changed parent id reveals
    // that.
    if (getppid() != parent) _exit(127);
#endif
    // An exec resets handlers but keeps ignored and blocked signals, so both are cleared for the
    // new program.
    for (int signal : kStopSignals) std::signal(signal, SIG_DFL);
    std::signal(SIGPIPE, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    const int input = open("/dev/null", O_RDONLY);
    const int output = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, 0600);
    if (input >= 0) dup2(input, 0);
    if (output >= 0) {
      dup2(output, 1);
      dup2(output, 2);
    }
    execve(argv[0], argv.data(), envp.data());
    const int error = errno;
    (void)!write(report[1], &error, sizeof error);
    _exit(127);
  }
  // While the parent kept this end open, its read would not see the end of the pipe.
  close(report[1]);
  if (pid < 0) {
    failure = std::strerror(errno);
    close(report[0]);
    return false;
  }
  setpgid(pid, pid);
  int error = 0;
  ssize_t got;
  do got = read(report[0], &error, sizeof error);
  while (got < 0 && errno == EINTR);
  close(report[0]);
  if (got == static_cast<ssize_t>(sizeof error)) {
    // Collects the child that failed to start, so no zombie is left.
    waitpid(pid, nullptr, 0);
    failure = std::strerror(error);
    return false;
  }
  child.id = pid;
  return true;
}

// Returns true once the end is recorded in child; with wait false it only looks. After that it
// answers from the record, because the process id may belong to another process by then. A child
// without an id counts as ended.
bool Ended(Background& child, bool wait) {
  if (child.ended || child.id < 0) return true;
  for (;;) {
    int status = 0;
    const pid_t got = waitpid(static_cast<pid_t>(child.id), &status, wait ? 0 : WNOHANG);
    if (got < 0 && errno == EINTR) continue;
    if (got == 0) return false;
    child.ended = true;
    child.byCode = got < 0 || WIFEXITED(status);  // gone already: nothing to tell
    // An exit code when byCode is true, otherwise the number of the signal that ended the child.
    child.code = got < 0 ? 0 : WIFEXITED(status) ? WEXITSTATUS(status) : WTERMSIG(status);
    return true;
  }
}

// Asks with SIGTERM, looks every 5 ms, and uses SIGKILL when the grace is over: 100 ms allow about
// 20 looks. Until Ended collects the child its id is not reused, so the kill reaches the right
// process.
void Stop(Background& child, int graceMilliseconds) {
  if (Ended(child, false)) return;
  kill(static_cast<pid_t>(child.id), SIGTERM);
  for (int waited = 0; waited < graceMilliseconds; waited += 5) {
    if (Ended(child, false)) return;
    Pause(5);
  }
  kill(static_cast<pid_t>(child.id), SIGKILL);
  Ended(child, true);
}

// The child already dies with this program (PR_SET_PDEATHSIG); the watcher
// is a shell's child, so not killed with it, and cannot be signalled by the
// terminal's keys.
void TieToProgram(Background&, const std::string& folder) {
  // In the subshell $PPID still names the main shell's parent, this program. The loop runs while
  // the program lives and the folder exists; once the program is gone it deletes the folder. The
  // longer sleep serves where fractions are not accepted.
  static constexpr const char* kWatcher =
      "(trap '' INT QUIT TERM HUP; while kill -0 \"$PPID\" 2>/dev/null; do [ -d \"$1\" ] || exit 0; "
      "sleep 0.1 2>/dev/null || sleep 1; done; rm -rf -- \"$1\") </dev/null >/dev/null 2>&1 &";
  Background shell;
  std::string failure;
  // The argument "sh" fills $0, so folder becomes $1. The shell puts the watcher in the background
  // and ends, so the wait that follows is short.
  if (StartBackground(std::string(kPosixShell), {"-c", kWatcher, "sh", folder}, Environment(), "/dev/null", shell,
                      failure))
    Ended(shell, true);
}

// The watcher ends by itself once the folder is gone.
void UntieFromProgram(const std::string&) {}

static_assert(sizeof(sigset_t) <= 128, "the signal masks fit their room");

// Blocks the stop signals and remembers the earlier mask, so a signal that arrives waits until
// Take fetches it or the destructor lets it through.
StopSignalsHeld::StopSignalsHeld() {
  sigset_t* held = reinterpret_cast<sigset_t*>(held_);
  sigemptyset(held);
  for (int signal : kStopSignals) sigaddset(held, signal);
  sigprocmask(SIG_BLOCK, held, reinterpret_cast<sigset_t*>(saved_));
}

StopSignalsHeld::~StopSignalsHeld() { sigprocmask(SIG_SETMASK, reinterpret_cast<sigset_t*>(saved_), nullptr); }

// Removes one pending signal and returns its number, or 0 if there is none. With several pending,
// the order of kStopSignals decides, SIGINT first; further calls fetch the rest.
int StopSignalsHeld::Take() {
  sigset_t pending;
  sigemptyset(&pending);
  if (sigpending(&pending) != 0) return 0;
  for (int signal : kStopSignals) {
    // One that was held before the run is not the run's to take.
    if (!sigismember(&pending, signal) || sigismember(reinterpret_cast<sigset_t*>(saved_), signal)) continue;
    // A set of one makes sigwait take exactly this signal, and as it is already pending the call
    // does not block.
    sigset_t one;
    sigemptyset(&one);
    sigaddset(&one, signal);
    int taken = 0;
    if (sigwait(&one, &taken) == 0) return taken;
  }
  return 0;
}

int TerminationSignal() { return SIGTERM; }

bool IsInterruptKey(int signal) { return signal == SIGINT || signal == SIGQUIT; }

// Does not return. If a handler comes back or the signal was ignored, the second raise finds the
// default handling. The final exit code, such as 143 for SIGTERM (15), follows the shells'
// convention.
void EndBySignal(int signal) {
  sigset_t one;
  sigemptyset(&one);
  sigaddset(&one, signal);
  sigprocmask(SIG_UNBLOCK, &one, nullptr);
  // A handler of the program's own (one that cleans up) runs first.
  raise(signal);
  std::signal(signal, SIG_DFL);
  raise(signal);
  std::_Exit(128 + signal);
}

std::string MakePrivateFolder(const std::string& base, std::string& failure) {
  std::string pattern = base + "/dosrun.XXXXXX";
  // mkdtemp fills in the X places inside the string itself and creates the folder for its owner
  // only.
  if (mkdtemp(pattern.data()) != nullptr) return pattern;
  failure = std::strerror(errno);
  return {};
}

// An existing folder is an error, so 0 proves that this call created it.
int MakeFolder(const std::string& path) { return mkdir(path.c_str(), 0700) == 0 ? 0 : RawFromErrno(errno); }

// Failures are passed over; whatever could not be removed makes the final rmdir fail as well, and
// the caller is not told.
void RemoveTree(const std::string& path) {
  if (DIR* dir = opendir(path.c_str())) {
    std::vector<std::string> names;
    while (dirent* entry = readdir(dir)) {
      const std::string name = entry->d_name;
      if (name != "." && name != "..") names.push_back(name);
    }
    closedir(dir);
    // The names were gathered and the folder closed first, so nothing is removed during the
    // listing and no descriptor stays open through the recursion.
    for (const std::string& name : names) {
      const std::string full = path + "/" + name;
      struct stat info {};
      // lstat does not follow links, so a link to a folder is itself removed and the folder behind
      // it is left alone.
      if (lstat(full.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) RemoveTree(full);
      else unlink(full.c_str());
    }
  }
  rmdir(path.c_str());
}

// Resolves links and relative parts. absolute changes only if the result is an existing folder.
bool RealFolder(const std::string& path, std::string& absolute) {
  char buffer[PATH_MAX];
  if (realpath(path.c_str(), buffer) == nullptr || KindOf(buffer) != PathKind::Directory) return false;
  absolute = buffer;
  return true;
}

bool CurrentFolder(std::string& path) {
  char buffer[PATH_MAX];
  if (getcwd(buffer, sizeof buffer) == nullptr) return false;
  path = buffer;
  return true;
}

// Setting the system clock does not move this one. Its start is arbitrary, so only differences
// between two calls mean anything.
double MonotonicSeconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + now.tv_nsec / 1e9;
}

void Pause(int milliseconds) {
  // The nanoseconds must stay below one second, hence the split: 1500 ms becomes 1 s and 500000000
  // ns. A signal can cut the pause short.
  timespec pause{milliseconds / 1000, (milliseconds % 1000) * 1000000L};
  nanosleep(&pause, nullptr);
}

// Returns the number of bytes, 0 when nothing came in time or a signal intervened, and -1 at the
// end of input or on an error. The caller may try again after 0 but should stop at -1.
int ReadStandardInputWithin(int milliseconds, char* buffer, size_t count) {
  pollfd entry{0, POLLIN, 0};
  const int ready = poll(&entry, 1, milliseconds);
  if (ready < 0) return errno == EINTR ? 0 : -1;
  if (ready == 0) return 0;
  const ssize_t n = read(0, buffer, count);
  if (n < 0) return errno == EINTR || errno == EAGAIN ? 0 : -1;
  return n == 0 ? -1 : static_cast<int>(n);
}

// Seconds and fraction come from one clock reading, so they match. 01:02:03.5 gives 3723.5.
double SecondsSinceLocalMidnight() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::tm local{};
  localtime_r(&now.tv_sec, &local);
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + now.tv_nsec / 1e9;
}

time_t Now() { return time(nullptr); }

bool LocalTime(time_t seconds, std::tm& result) { return localtime_r(&seconds, &result) != nullptr; }

}  // namespace dos::host
