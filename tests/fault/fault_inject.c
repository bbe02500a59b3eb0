/* Fault injection for end-to-end tests: an LD_PRELOAD library that makes
 * chosen file operations of a program fail, or kills the program there.
 *
 * Built by the tests as build/.../tests/libfaultinject.so; golden cases name
 * it as @FAULT@ in their env file (LD_PRELOAD=@FAULT@), and the runner then
 * sets ASAN_OPTIONS=verify_asan_link_order=0 so that a sanitized program
 * accepts a library loaded before its runtime.
 *
 * Selected by environment variables, all optional but FAULT_OP:
 *
 *   FAULT_OP           the operations, comma separated:
 *                        read    read, pread (and their _chk forms)
 *                        write   write, pwrite
 *                        fsync   fsync, fdatasync
 *                        close   close (the descriptor is closed all the same)
 *                        rename  rename, renameat, renameat2
 *                        link    link, linkat
 *                        unlink  unlink, unlinkat
 *                        open    open, openat, creat (of any mode)
 *                        stat    stat, fstatat (a path, links followed)
 *                        lstat   lstat, fstatat with AT_SYMLINK_NOFOLLOW
 *                        fstat   fstat (a descriptor)
 *                        opendir opendir (a folder listed)
 *                        fchmod  fchmod, chmod
 *   FAULT_PATH         a substring of the file's path (for a descriptor, the
 *                      path it was opened under as /proc/self/fd shows it;
 *                      for rename and link, either name). Empty or unset:
 *                      every file. Standard input, output and error are
 *                      never touched.
 *   FAULT_ERRNO        the error: a name (EIO, ENOSPC, EDQUOT, EROFS,
 *                      EACCES, EPERM, EBADF, EFBIG, EEXIST, ENOENT, EXDEV,
 *                      EINTR, ENOMEM) or a number. Default EIO.
 *   FAULT_AFTER_BYTES  read and write only: the file offset from which the
 *                      file cannot be read or written. A transfer that
 *                      starts before it and would go past it is cut short
 *                      there (as a real short read or write); one that
 *                      starts at or after it is a matching call.
 *   FAULT_AFTER_CALLS  matching calls that succeed before the first one
 *                      fails (default 0: the first matching call fails).
 *   FAULT_TIMES        how many matching calls fail after those (default:
 *                      every one).
 *   FAULT_ACTION       "fail" (default); "kill": the matching call raises
 *                      SIGKILL instead of failing, so a program can be
 *                      killed at an exact point of its work ("interrupt"
 *                      and "terminate" raise SIGINT and SIGTERM instead; a
 *                      program that holds the signal for the moment goes on
 *                      with the call done as usual); "kill-after",
 *                      "interrupt-after", "terminate-after": the same signal
 *                      right after the call was done; "log": the
 *                      call only goes into FAULT_LOG and succeeds (to count
 *                      the points where a kill could fall).
 *   FAULT_LOG          a file to which one line "OP PATH" is appended for
 *                      every call that fails (or kills, or is logged).
 *
 * Example: FAULT_OP=read FAULT_PATH=PROG.BAS FAULT_AFTER_BYTES=65536 makes
 * every read of PROG.BAS from its byte 65,536 on fail with EIO.
 */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#include <dirent.h>

enum {
  OP_READ = 1 << 0,
  OP_WRITE = 1 << 1,
  OP_FSYNC = 1 << 2,
  OP_CLOSE = 1 << 3,
  OP_RENAME = 1 << 4,
  OP_LINK = 1 << 5,
  OP_UNLINK = 1 << 6,
  OP_OPEN = 1 << 7,
  OP_STAT = 1 << 8,
  OP_LSTAT = 1 << 9,
  OP_FSTAT = 1 << 10,
  OP_OPENDIR = 1 << 11,
  OP_FCHMOD = 1 << 12,
};

static const struct {
  const char* name;
  int op;
} kOps[] = {{"read", OP_READ},     {"write", OP_WRITE}, {"fsync", OP_FSYNC},   {"close", OP_CLOSE},
            {"rename", OP_RENAME}, {"link", OP_LINK},   {"unlink", OP_UNLINK}, {"open", OP_OPEN},
            {"stat", OP_STAT},     {"lstat", OP_LSTAT}, {"fstat", OP_FSTAT},   {"opendir", OP_OPENDIR},
            {"fchmod", OP_FCHMOD}};

static const struct {
  const char* name;
  int value;
} kErrors[] = {{"EIO", EIO},       {"ENOSPC", ENOSPC}, {"EDQUOT", EDQUOT}, {"EROFS", EROFS},
               {"EACCES", EACCES}, {"EPERM", EPERM},   {"EBADF", EBADF},   {"EFBIG", EFBIG},
               {"EEXIST", EEXIST}, {"ENOENT", ENOENT}, {"EXDEV", EXDEV},   {"EINTR", EINTR},
               {"ENOMEM", ENOMEM}};

static struct {
  int ready;
  int ops;
  const char* path;
  int error;
  long long afterBytes; /* -1: no byte limit */
  long long afterCalls;
  long long times; /* -1: unlimited */
  int kill;  /* the signal a matching call raises, 0 for none */
  int killAfter; /* raised once the call was done rather than before it */
  int pending;   /* the signal to raise when the current call returns */
  int logOnly;
  const char* log;
  long long matched;
} g;

static void Setup(void) {
  if (g.ready) return;
  g.ready = 1;
  const char* ops = getenv("FAULT_OP");
  if (ops != NULL) {
    for (size_t i = 0; i < sizeof kOps / sizeof kOps[0]; ++i) {
      const size_t length = strlen(kOps[i].name);
      for (const char* at = strstr(ops, kOps[i].name); at != NULL; at = strstr(at + 1, kOps[i].name)) {
        const int starts = at == ops || at[-1] == ',';
        const int ends = at[length] == '\0' || at[length] == ',';
        if (starts && ends) g.ops |= kOps[i].op;
      }
    }
  }
  g.path = getenv("FAULT_PATH");
  if (g.path != NULL && *g.path == '\0') g.path = NULL;
  g.error = EIO;
  const char* error = getenv("FAULT_ERRNO");
  if (error != NULL && *error != '\0') {
    g.error = atoi(error);
    for (size_t i = 0; i < sizeof kErrors / sizeof kErrors[0]; ++i)
      if (strcmp(error, kErrors[i].name) == 0) g.error = kErrors[i].value;
    if (g.error == 0) g.error = EIO;
  }
  const char* bytes = getenv("FAULT_AFTER_BYTES");
  g.afterBytes = bytes != NULL && *bytes != '\0' ? atoll(bytes) : -1;
  const char* calls = getenv("FAULT_AFTER_CALLS");
  g.afterCalls = calls != NULL ? atoll(calls) : 0;
  const char* times = getenv("FAULT_TIMES");
  g.times = times != NULL && *times != '\0' ? atoll(times) : -1;
  const char* action = getenv("FAULT_ACTION");
  char base[32] = "";
  if (action != NULL) {
    snprintf(base, sizeof base, "%s", action);
    char* after = strstr(base, "-after");
    if (after != NULL && after[6] == '\0') {
      *after = '\0';
      g.killAfter = 1;
    }
  }
  g.kill = strcmp(base, "kill") == 0        ? SIGKILL
           : strcmp(base, "interrupt") == 0 ? SIGINT
           : strcmp(base, "terminate") == 0 ? SIGTERM
                                            : 0;
  g.logOnly = action != NULL && strcmp(action, "log") == 0;
  g.log = getenv("FAULT_LOG");
  if (g.log != NULL && *g.log == '\0') g.log = NULL;
}

static void* Real(const char* name) {
  void* function = dlsym(RTLD_NEXT, name);
  if (function == NULL) abort();
  return function;
}

#define REAL(name)                     \
  static __typeof__(name)* real_##name; \
  if (real_##name == NULL) real_##name = (__typeof__(name)*)Real(#name)

static int PathMatches(const char* path) { return g.path == NULL || (path != NULL && strstr(path, g.path) != NULL); }

/* The path of a descriptor into buffer; 0 when it is none of ours. */
static int FdPath(int fd, char* buffer, size_t size) {
  if (fd <= 2) return 0;
  char link[64];
  snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  const ssize_t length = readlink(link, buffer, size - 1);
  if (length < 0) return 0;
  buffer[length] = '\0';
  return 1;
}

static void Log(const char* op, const char* path) {
  if (g.log == NULL) return;
  REAL(open);
  REAL(write);
  REAL(close);
  const int fd = real_open(g.log, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) return;
  char line[4200];
  const int length = snprintf(line, sizeof line, "%s %s\n", op, path != NULL ? path : "");
  if (length > 0) (void)real_write(fd, line, (size_t)length < sizeof line ? (size_t)length : sizeof line - 1);
  real_close(fd);
}

/* Whether a matching call fails now (kills the program when so asked);
 * errno is set when it does. */
static int Strikes(const char* op, const char* path) {
  const long long index = g.matched++;
  if (index < g.afterCalls) return 0;
  if (g.times >= 0 && index >= g.afterCalls + g.times) return 0;
  Log(op, path);
  if (g.logOnly) return 0;
  if (g.kill && g.killAfter) {
    g.pending = g.kill;
    return 0;
  }
  if (g.kill) {
    raise(g.kill);
    return 0;  /* the signal was held: the call goes on */
  }
  errno = g.error;
  return 1;
}

/* After a call done: the signal due right after it. */
static void After(void) {
  if (!g.pending) return;
  const int signal = g.pending, error = errno;
  g.pending = 0;
  raise(signal);
  errno = error;
}

#define PASS(call)                   \
  do {                               \
    __typeof__(call) result_ = call; \
    After();                         \
    return result_;                  \
  } while (0)

/* For reads and writes: 1 when the call fails, else the count to transfer
 * (perhaps cut short at the byte limit) in *count. */
static int Transfer(int op, const char* name, int fd, long long offset, size_t* count) {
  Setup();
  if (!(g.ops & op)) return 0;
  char path[4096];
  if (!FdPath(fd, path, sizeof path) || !PathMatches(path)) return 0;
  if (g.afterBytes >= 0) {
    if (offset < 0) offset = lseek(fd, 0, SEEK_CUR);
    if (offset < 0) offset = 0;
    if (offset < g.afterBytes) {
      if ((long long)(offset + (long long)*count) > g.afterBytes) *count = (size_t)(g.afterBytes - offset);
      return 0;
    }
  }
  return Strikes(name, path);
}

static int OnFd(int op, const char* name, int fd) {
  Setup();
  if (!(g.ops & op)) return 0;
  char path[4096];
  if (!FdPath(fd, path, sizeof path) || !PathMatches(path)) return 0;
  return Strikes(name, path);
}

static int OnPaths(int op, const char* name, const char* first, const char* second) {
  Setup();
  if (!(g.ops & op)) return 0;
  if (!PathMatches(first) && !(second != NULL && PathMatches(second))) return 0;
  return Strikes(name, first);
}

ssize_t read(int fd, void* buffer, size_t count) {
  REAL(read);
  if (Transfer(OP_READ, "read", fd, -1, &count)) return -1;
  PASS(real_read(fd, buffer, count));
}

ssize_t __read_chk(int fd, void* buffer, size_t count, size_t size) {
  (void)size;
  return read(fd, buffer, count);
}

ssize_t pread(int fd, void* buffer, size_t count, off_t offset) {
  REAL(pread);
  if (Transfer(OP_READ, "read", fd, offset, &count)) return -1;
  PASS(real_pread(fd, buffer, count, offset));
}

ssize_t pread64(int fd, void* buffer, size_t count, off_t offset) { return pread(fd, buffer, count, offset); }

ssize_t __pread_chk(int fd, void* buffer, size_t count, off_t offset, size_t size) {
  (void)size;
  return pread(fd, buffer, count, offset);
}

ssize_t __pread64_chk(int fd, void* buffer, size_t count, off_t offset, size_t size) {
  (void)size;
  return pread(fd, buffer, count, offset);
}

ssize_t write(int fd, const void* data, size_t count) {
  REAL(write);
  if (Transfer(OP_WRITE, "write", fd, -1, &count)) return -1;
  PASS(real_write(fd, data, count));
}

ssize_t pwrite(int fd, const void* data, size_t count, off_t offset) {
  REAL(pwrite);
  if (Transfer(OP_WRITE, "write", fd, offset, &count)) return -1;
  PASS(real_pwrite(fd, data, count, offset));
}

ssize_t pwrite64(int fd, const void* data, size_t count, off_t offset) { return pwrite(fd, data, count, offset); }

int fsync(int fd) {
  REAL(fsync);
  if (OnFd(OP_FSYNC, "fsync", fd)) return -1;
  PASS(real_fsync(fd));
}

int fdatasync(int fd) {
  REAL(fdatasync);
  if (OnFd(OP_FSYNC, "fsync", fd)) return -1;
  PASS(real_fdatasync(fd));
}

int close(int fd) {
  REAL(close);
  if (OnFd(OP_CLOSE, "close", fd)) {
    const int error = errno;
    real_close(fd);  /* as on Linux: the descriptor is gone even so */
    errno = error;
    return -1;
  }
  PASS(real_close(fd));
}

int rename(const char* from, const char* to) {
  REAL(rename);
  if (OnPaths(OP_RENAME, "rename", from, to)) return -1;
  PASS(real_rename(from, to));
}

int renameat(int fromDir, const char* from, int toDir, const char* to) {
  REAL(renameat);
  if (OnPaths(OP_RENAME, "rename", from, to)) return -1;
  PASS(real_renameat(fromDir, from, toDir, to));
}

int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned int flags) {
  REAL(renameat2);
  if (OnPaths(OP_RENAME, "rename", from, to)) return -1;
  PASS(real_renameat2(fromDir, from, toDir, to, flags));
}

int link(const char* from, const char* to) {
  REAL(link);
  if (OnPaths(OP_LINK, "link", from, to)) return -1;
  PASS(real_link(from, to));
}

int linkat(int fromDir, const char* from, int toDir, const char* to, int flags) {
  REAL(linkat);
  if (OnPaths(OP_LINK, "link", from, to)) return -1;
  PASS(real_linkat(fromDir, from, toDir, to, flags));
}

int unlink(const char* path) {
  REAL(unlink);
  if (OnPaths(OP_UNLINK, "unlink", path, NULL)) return -1;
  PASS(real_unlink(path));
}

int unlinkat(int dir, const char* path, int flags) {
  REAL(unlinkat);
  if (OnPaths(OP_UNLINK, "unlink", path, NULL)) return -1;
  PASS(real_unlinkat(dir, path, flags));
}

static mode_t ModeOf(int flags, va_list arguments) {
  return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? (mode_t)va_arg(arguments, int) : 0;
}

int open(const char* path, int flags, ...) {
  REAL(open);
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = ModeOf(flags, arguments);
  va_end(arguments);
  if (OnPaths(OP_OPEN, "open", path, NULL)) return -1;
  PASS(real_open(path, flags, mode));
}

int open64(const char* path, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = ModeOf(flags, arguments);
  va_end(arguments);
  return open(path, flags, mode);
}

int openat(int dir, const char* path, int flags, ...) {
  REAL(openat);
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = ModeOf(flags, arguments);
  va_end(arguments);
  if (OnPaths(OP_OPEN, "open", path, NULL)) return -1;
  PASS(real_openat(dir, path, flags, mode));
}

int openat64(int dir, const char* path, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = ModeOf(flags, arguments);
  va_end(arguments);
  return openat(dir, path, flags, mode);
}

int creat(const char* path, mode_t mode) { return open(path, O_CREAT | O_WRONLY | O_TRUNC, mode); }

int stat(const char* path, struct stat* info) {
  REAL(stat);
  if (OnPaths(OP_STAT, "stat", path, NULL)) return -1;
  PASS(real_stat(path, info));
}

int stat64(const char* path, struct stat64* info) {
  REAL(stat64);
  if (OnPaths(OP_STAT, "stat", path, NULL)) return -1;
  PASS(real_stat64(path, info));
}

int lstat(const char* path, struct stat* info) {
  REAL(lstat);
  if (OnPaths(OP_LSTAT, "lstat", path, NULL)) return -1;
  PASS(real_lstat(path, info));
}

int lstat64(const char* path, struct stat64* info) {
  REAL(lstat64);
  if (OnPaths(OP_LSTAT, "lstat", path, NULL)) return -1;
  PASS(real_lstat64(path, info));
}

int fstatat(int dir, const char* path, struct stat* info, int flags) {
  REAL(fstatat);
  const int op = flags & AT_SYMLINK_NOFOLLOW ? OP_LSTAT : OP_STAT;
  if (OnPaths(op, op == OP_LSTAT ? "lstat" : "stat", path, NULL)) return -1;
  PASS(real_fstatat(dir, path, info, flags));
}

int fstatat64(int dir, const char* path, struct stat64* info, int flags) {
  REAL(fstatat64);
  const int op = flags & AT_SYMLINK_NOFOLLOW ? OP_LSTAT : OP_STAT;
  if (OnPaths(op, op == OP_LSTAT ? "lstat" : "stat", path, NULL)) return -1;
  PASS(real_fstatat64(dir, path, info, flags));
}

int fstat(int fd, struct stat* info) {
  REAL(fstat);
  if (OnFd(OP_FSTAT, "fstat", fd)) return -1;
  PASS(real_fstat(fd, info));
}

int fstat64(int fd, struct stat64* info) {
  REAL(fstat64);
  if (OnFd(OP_FSTAT, "fstat", fd)) return -1;
  PASS(real_fstat64(fd, info));
}

DIR* opendir(const char* path) {
  REAL(opendir);
  if (OnPaths(OP_OPENDIR, "opendir", path, NULL)) return NULL;
  PASS(real_opendir(path));
}

int fchmod(int fd, mode_t mode) {
  REAL(fchmod);
  if (OnFd(OP_FCHMOD, "fchmod", fd)) return -1;
  PASS(real_fchmod(fd, mode));
}

int chmod(const char* path, mode_t mode) {
  REAL(chmod);
  if (OnPaths(OP_FCHMOD, "fchmod", path, NULL)) return -1;
  PASS(real_chmod(path, mode));
}
