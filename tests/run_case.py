#!/usr/bin/env python3
"""Run one golden end-to-end case and compare everything it produced.

A case is a directory:
  args       the program's arguments, one per line (absent: none). The
             command tail is these joined by single blanks. A line may hold
             blanks of its own; only the line end is removed. @DIR@ is
             replaced as in env; @DRIVE@ is the letter of the drive that
             holds the temporary directory, as a Windows program sees it.
  stdin      bytes fed to standard input (absent: empty input)
  env        NAME=VALUE lines added to a small fixed environment; "-NAME"
             removes a variable. In values, @DIR@ is the case's temporary
             directory, @HELPERS@ the folder of the test helper programs,
             @BIN@ the folder of the program under test, @FAULT@ the
             fault-injection library (tests/fault/fault_inject.c says how
             to steer it; with LD_PRELOAD set, the sanitizers are told to
             accept a library loaded before their runtime).
  in/        files copied into the temporary directory before the run
  generate   "PATH COUNT TEXT" lines: COUNT lines of TEXT, each with CR LF,
             appended to PATH (after in/ is copied), for inputs too large to
             keep; {n} in TEXT is the line's number within the COUNT
  links      "NAME -> TARGET" lines: symbolic links made in the temporary
             directory (targets take @DIR@ too), for example to /dev/full
  cwd        a folder inside the temporary directory to run in (made if
             missing), so that names with ..\ stay inside the case
  modes      "PATH OCTAL" lines: access rights to set before the run
  expect_modes
             "PATH OCTAL" lines: the access rights those files must have
             afterwards
  mtimes     "PATH YYYY-MM-DD HH:MM:SS" lines: modification times to set
             (TZ is UTC unless env sets it)
  stdout, stderr, exit
             what is expected (absent: empty, empty, 0). @DIR@ and @BIN@
             are replaced in stdout and stderr before comparing, and
             @UDIR@ by the temporary directory in upper case (as a program
             that upper-cases its names shows it).
  out/       files expected afterwards. Every file in the directory after
             the run must be in out/ (equal bytes), or come unchanged from
             in/; every file of out/ must be there.
  deleted    paths of in/ that the run is expected to remove
  ignore     glob patterns of paths not compared (names made from the clock)
  requires   what the case needs, one a line: a program looked for on the
             case's PATH, or a path (@HELPERS@ and the like allowed). When
             one is missing the case is skipped (exit code 77), except in CI
             (CI set), where that is a failure.
  posix-only, windows-only
             the case holds on that kind of host only (the file says why;
             beside the cases of a program, for all of them);
             elsewhere it is reported as skipped (exit code 77). A case
             whose env uses @FAULT@, that has expect_modes or that requires
             anything (DOSBox and its programs) is posix-only.
  stdout.windows, stderr.windows
             what a Windows host writes instead, where it differs by more
             than its CR LF line ends; @WBIN@ there is the program's folder
             as the Windows program names it

The program runs in a fresh temporary directory, in a session of its own
(no controlling terminal), with a time limit. With GOLDEN_UPDATE=1 the
actual results are written into the case instead (stdout, stderr, exit,
out/), for review before committing.

On a Windows host (--host windows, the program run through --emulator, such
as Wine) a line end on standard output and standard error is CR LF: each LF
of the expected stdout and stderr that is not already after a CR counts as
CR LF. Links to the helper programs lead to their .exe files. Wine sets
COMSPEC, TMP, TEMP and HOME (and PATH) for every program itself, so the
program runs through the helper with_env.exe, which sets or removes them as
the fixed environment and the case say (PATH only when the case sets it:
Wine itself needs the fixed one).
"""
import argparse
import difflib
import fnmatch
import os
import shutil
import subprocess
import sys
import tempfile
import time
import calendar

TIME_LIMIT = 60
SKIPPED = 77
WINE_SETS = ("COMSPEC", "TMP", "TEMP", "HOME")


def read(path, default=b""):
    try:
        with open(path, "rb") as f:
            return f.read()
    except FileNotFoundError:
        return default


def lines_of(path):
    data = read(path)
    if not data:
        return []
    text = data.decode("latin-1")
    if text.endswith("\n"):
        text = text[:-1]
    return text.split("\n")


def tree(root):
    """Relative path -> bytes for every file (and link target) under root."""
    result = {}
    for base, dirs, files in os.walk(root):
        for name in files + [d for d in dirs if os.path.islink(os.path.join(base, d))]:
            full = os.path.join(base, name)
            rel = os.path.relpath(full, root)
            if os.path.islink(full):
                result[rel] = b"-> " + os.readlink(full).encode()
            else:
                result[rel] = read(full)
    return result


def crlf(data):
    """The bytes with each LF that does not follow a CR made CR LF."""
    out = bytearray()
    for i, byte in enumerate(data):
        if byte == 0x0A and (i == 0 or data[i - 1] != 0x0D):
            out += b"\r"
        out.append(byte)
    return bytes(out)


def show_diff(what, expected, actual):
    print(f"--- {what} differs")
    try:
        e = expected.decode("utf-8").splitlines(keepends=True)
        a = actual.decode("utf-8").splitlines(keepends=True)
        if b"\x00" in expected + actual:
            raise UnicodeDecodeError("utf-8", b"", 0, 1, "binary")
    except UnicodeDecodeError:
        e = [expected.hex(" ", 1)[i:i + 48] + "\n" for i in range(0, len(expected.hex(" ", 1)), 48)]
        a = [actual.hex(" ", 1)[i:i + 48] + "\n" for i in range(0, len(actual.hex(" ", 1)), 48)]
    sys.stdout.writelines(
        repr(line)[1:-1] + "\n" if not line.endswith("\n") else repr(line[:-1])[1:-1] + "\n"
        for line in difflib.unified_diff(e, a, "expected", "actual", lineterm="\n"))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--bin-dir", default="")
    parser.add_argument("--helpers", default="")
    parser.add_argument("--source-dir", default="")
    parser.add_argument("--fault", default="")
    parser.add_argument("--host", choices=("posix", "windows"), default="posix")
    parser.add_argument("--emulator", action="append", default=[],
                        help="a word of the command that runs the program (repeat for more)")
    parser.add_argument("case")
    options = parser.parse_args()
    case = os.path.abspath(options.case)
    update = os.environ.get("GOLDEN_UPDATE") == "1"
    windows = options.host == "windows"
    other_host = "posix-only" if windows else "windows-only"
    # A marker beside the cases of a program holds for all of them.
    for marked in (case, os.path.dirname(case)):
        if not os.path.exists(os.path.join(marked, other_host)):
            continue
        reason = read(os.path.join(marked, other_host)).decode("latin-1").strip()
        print(f"skipped: {other_host}: {reason}")
        return SKIPPED
    if windows and b"@FAULT@" in read(os.path.join(case, "env")):
        print("skipped: posix-only: faults are injected through a library preloaded into a POSIX program")
        return SKIPPED
    if windows and os.path.exists(os.path.join(case, "expect_modes")):
        print("skipped: posix-only: POSIX access rights (modes) of the files written")
        return SKIPPED
    if windows and os.path.exists(os.path.join(case, "requires")):
        print("skipped: posix-only: DOS programs run in DOSBox on a POSIX host only")
        return SKIPPED
    own_only = os.path.exists(os.path.join(case, "windows-only" if windows else "posix-only"))

    work = tempfile.mkdtemp(prefix="golden-")
    try:
        # The program's folder as a Windows program names it under Wine.
        windows_bin = "Z:" + options.bin_dir.replace("/", "\\")

        def subst(text):
            return (text.replace("@UDIR@", work.upper()).replace("@DIR@", work)
                    .replace("@WBIN@", windows_bin).replace("@HELPERS@", options.helpers)
                    .replace("@BIN@", options.bin_dir).replace("@SRC@", options.source_dir)
                    .replace("@FAULT@", options.fault))

        env = {"PATH": "/usr/bin:/bin", "TZ": "UTC", "LC_ALL": "C", "HOME": work}
        for sanitizer in ("ASAN_OPTIONS", "UBSAN_OPTIONS"):
            if sanitizer in os.environ:
                env[sanitizer] = os.environ[sanitizer]
        for line in lines_of(os.path.join(case, "env")):
            if not line:
                continue
            if line.startswith("-"):
                env.pop(line[1:], None)
                continue
            name, _, value = line.partition("=")
            env[name] = subst(value)
        if env.get("LD_PRELOAD"):
            asan = env.get("ASAN_OPTIONS", "")
            env["ASAN_OPTIONS"] = (asan + ":" if asan else "") + "verify_asan_link_order=0"
        launcher = []
        if windows:
            launcher = [os.path.join(options.helpers, "with_env.exe")]
            for name in WINE_SETS:
                if name in env:
                    env["QBENV_SET_" + name] = env.pop(name)
            if env["PATH"] != "/usr/bin:/bin":
                env["QBENV_SET_PATH"] = env["PATH"]
                env["PATH"] = "/usr/bin:/bin"
            env["QBENV_UNSET"] = ";".join(n for n in WINE_SETS if "QBENV_SET_" + n not in env)

        for need in lines_of(os.path.join(case, "requires")):
            if not need:
                continue
            need = subst(need)
            found = os.path.exists(need) if "/" in need else shutil.which(need, path=env.get("PATH", ""))
            if not found:
                if os.environ.get("CI"):
                    print(f"FAIL: the case needs {need}, which is missing")
                    return 1
                print(f"SKIP: the case needs {need}, which is missing")
                return SKIPPED

        inputs = os.path.join(case, "in")
        if os.path.isdir(inputs):
            shutil.copytree(inputs, work, symlinks=True, dirs_exist_ok=True)
        for line in lines_of(os.path.join(case, "generate")):
            if line:
                path, count, text = line.split(" ", 2)
                with open(os.path.join(work, path), "ab") as f:
                    f.write(b"".join(text.replace("{n}", str(n)).encode("latin-1") + b"\r\n"
                                     for n in range(1, int(count) + 1)))
        for line in lines_of(os.path.join(case, "links")):
            if line:
                name, _, target = line.partition(" -> ")
                target = subst(target)
                if windows and options.helpers and target.startswith(options.helpers) \
                        and os.path.exists(target + ".exe"):
                    target += ".exe"
                # A folder that holds nothing but links is not in git.
                os.makedirs(os.path.dirname(os.path.join(work, name)), exist_ok=True)
                os.symlink(target, os.path.join(work, name))
        for line in lines_of(os.path.join(case, "modes")):
            if line:
                path, _, mode = line.partition(" ")
                os.chmod(os.path.join(work, path), int(mode, 8))
        old_tz = os.environ.get("TZ")
        for line in lines_of(os.path.join(case, "mtimes")):
            if line:
                # The stamp is the last two words: a path may hold blanks.
                path, day, clock = line.rsplit(" ", 2)
                stamp = day + " " + clock
                t = calendar.timegm(time.strptime(stamp.strip(), "%Y-%m-%d %H:%M:%S"))
                if env.get("TZ", "UTC") != "UTC":
                    os.environ["TZ"] = env["TZ"]
                    time.tzset()
                    t = time.mktime(time.strptime(stamp.strip(), "%Y-%m-%d %H:%M:%S"))
                os.utime(os.path.join(work, path), (t, t), follow_symlinks=False)
        if old_tz is None:
            os.environ.pop("TZ", None)
        else:
            os.environ["TZ"] = old_tz
        before = tree(work)

        run_in = work
        cwd_lines = [line for line in lines_of(os.path.join(case, "cwd")) if line]
        if cwd_lines:
            run_in = os.path.join(work, cwd_lines[0])
            os.makedirs(run_in, exist_ok=True)
        drive = "Z" if os.name == "posix" else os.path.splitdrive(work)[0][:1]
        args = options.emulator + launcher + [options.program] + [
            subst(a).replace("@DRIVE@", drive) for a in lines_of(os.path.join(case, "args"))]
        try:
            run = subprocess.run(args, cwd=run_in, env=env, input=read(os.path.join(case, "stdin")),
                                 capture_output=True, timeout=TIME_LIMIT, start_new_session=True)
        except subprocess.TimeoutExpired:
            print(f"FAIL: no end within {TIME_LIMIT} s")
            return 1
        after = tree(work)
        ignore = [p for p in lines_of(os.path.join(case, "ignore")) if p]
        deleted = set(p for p in lines_of(os.path.join(case, "deleted")) if p)

        def ignored(path):
            return any(fnmatch.fnmatch(path, pattern) for pattern in ignore)

        if update:
            for name, data in (("stdout", run.stdout), ("stderr", run.stderr)):
                data = data.replace(work.encode(), b"@DIR@").replace(work.upper().encode(), b"@UDIR@")
                if options.bin_dir:
                    data = data.replace(windows_bin.encode(), b"@WBIN@").replace(options.bin_dir.encode(), b"@BIN@")
                path = os.path.join(case, name)
                if windows:
                    # The shared expectation stays the POSIX one; only a
                    # difference beyond the line ends is kept apart.
                    unix = data.replace(b"\r\n", b"\n")
                    if crlf(unix) == data and (own_only or crlf(read(path)) == data):
                        if os.path.exists(path + ".windows"):
                            os.remove(path + ".windows")
                        if not own_only:
                            continue
                        data = unix
                    else:
                        path += ".windows"
                if data:
                    with open(path, "wb") as f:
                        f.write(data)
                elif os.path.exists(path):
                    os.remove(path)
            if windows and not own_only:
                print(f"updated {case} (output only; exit code and files stay the shared ones)")
                return 0
            exit_path = os.path.join(case, "exit")
            if run.returncode != 0:
                with open(exit_path, "w") as f:
                    f.write(f"{run.returncode}\n")
            elif os.path.exists(exit_path):
                os.remove(exit_path)
            out = os.path.join(case, "out")
            shutil.rmtree(out, ignore_errors=True)
            for path, data in after.items():
                if ignored(path) or before.get(path) == data:
                    continue
                target = os.path.join(out, path)
                os.makedirs(os.path.dirname(target), exist_ok=True)
                full = os.path.join(work, path)
                if os.path.islink(full):
                    os.symlink(os.readlink(full), target)
                else:
                    with open(target, "wb") as f:
                        f.write(data)
            gone = sorted(p for p in before if p not in after and not ignored(p))
            deleted_path = os.path.join(case, "deleted")
            if gone:
                with open(deleted_path, "w") as f:
                    f.write("".join(p + "\n" for p in gone))
            elif os.path.exists(deleted_path):
                os.remove(deleted_path)
            print(f"updated {case}")
            return 0

        failed = False
        for name, actual in (("stdout", run.stdout), ("stderr", run.stderr)):
            path = os.path.join(case, name)
            if windows and os.path.exists(path + ".windows"):
                expected = read(path + ".windows")
            elif windows:
                expected = crlf(read(path))
            else:
                expected = read(path)
            expected = subst(expected.decode("latin-1")).encode("latin-1")
            if expected != actual:
                show_diff(name, expected, actual)
                failed = True
        expected_exit = int((read(os.path.join(case, "exit"), b"0").strip() or b"0"))
        if run.returncode != expected_exit:
            print(f"--- exit code: expected {expected_exit}, got {run.returncode}")
            failed = True

        expected_files = tree(os.path.join(case, "out")) if os.path.isdir(os.path.join(case, "out")) else {}
        for path in sorted(set(after) | set(expected_files) | set(before)):
            if ignored(path):
                continue
            if path in expected_files:
                if path not in after:
                    print(f"--- file {path}: expected, not written")
                    failed = True
                elif after[path] != expected_files[path]:
                    show_diff(f"file {path}", expected_files[path], after[path])
                    failed = True
            elif path in before:
                if path in deleted:
                    if path in after:
                        print(f"--- file {path}: expected to be deleted, still there")
                        failed = True
                elif path not in after:
                    print(f"--- file {path}: deleted, expected unchanged")
                    failed = True
                elif after[path] != before[path]:
                    show_diff(f"file {path} (expected unchanged)", before[path], after[path])
                    failed = True
            else:
                print(f"--- file {path}: written, not expected")
                failed = True
        for line in lines_of(os.path.join(case, "expect_modes")):
            if line:
                path, _, mode = line.partition(" ")
                try:
                    actual_mode = os.stat(os.path.join(work, path)).st_mode & 0o7777
                except FileNotFoundError:
                    actual_mode = None
                if actual_mode != int(mode, 8):
                    shown = "missing" if actual_mode is None else f"{actual_mode:o}"
                    print(f"--- mode of {path}: expected {mode}, got {shown}")
                    failed = True
        if failed:
            print(f"FAIL: {case}")
            return 1
        return 0
    finally:
        for base, dirs, files in os.walk(work):
            for name in dirs + files:
                full = os.path.join(base, name)
                if not os.path.islink(full):
                    os.chmod(full, 0o755 if name in dirs else 0o644)
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
