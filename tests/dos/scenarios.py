#!/usr/bin/env python3
"""End-to-end runs through DOSBox that a golden case cannot express: file
dates, a second PRJMAINT run, the time limit, Ctrl-C and termination, an
idle standard input, and the one-command build of examples/; and the
Windows programs under Wine (--emulator, as for the golden cases), with the
host's DOSBox started through the helper dosbox-wine-launcher.exe.

    scenarios.py --bin BUILD_DIR --helpers HELPERS_DIR [--source SOURCE_DIR]
                 [--emulator PART ...] SCENARIO

Each scenario runs in a fresh temporary folder with its own TMPDIR, and
checks at the end that DOSBox left no process and the run no temporary file.
Without DOSBox or the assembled DOS programs it ends with 77 (skipped),
except in CI (CI set), where that is a failure.
"""
import argparse
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIPPED = 77
LIMIT = 120  # seconds for any one run, far above what a run takes


class Failure(Exception):
    pass


def windows_name(path):
    """A host path as a Windows program under Wine names it."""
    return "Z:" + path.replace("/", "\\")


def check(condition, what):
    if not condition:
        raise Failure(what)


class Scene:
    def __init__(self, options, root):
        self.bin = options.bin
        self.source = options.source
        self.helpers = options.helpers
        self.root = root
        self.work = os.path.join(root, "work")
        self.tmp = os.path.join(root, "tmp")
        os.makedirs(self.work)
        os.makedirs(self.tmp)
        self.env = {"PATH": "/usr/bin:/bin", "TZ": "UTC", "LC_ALL": "C", "HOME": root,
                    "TMPDIR": self.tmp}
        self.one_per_command = options.one_per_command
        if options.one_per_command:
            self.env["DOSRUN_ONE_PER_COMMAND"] = "1"
        for name in ("ASAN_OPTIONS", "UBSAN_OPTIONS", "DOSBOX"):
            if name in os.environ:
                self.env[name] = os.environ[name]
        # Under Wine: the programs' own TEMP (Wine sets it for every program,
        # so the helper with_env.exe sets it again) and the launcher as DOSBox.
        self.emulator = options.emulator
        if self.emulator:
            del self.env["TMPDIR"]  # Wine's own files are not the run's
            self.env["QBENV_SET_TEMP"] = windows_name(self.tmp)
            self.env["QBENV_SET_TMP"] = windows_name(self.tmp)
            self.env["DOSBOX"] = windows_name(os.path.join(self.helpers, "dosbox-wine-launcher.exe"))

    def counted_starts(self, name):
        """The variables that have each start of DOSBox noted as a line of
        the file root/name: the launcher's own log under Wine, else a DOSBOX
        that notes its start and becomes the real one."""
        log = os.path.join(self.root, name)
        if self.emulator:
            return {"QB_LAUNCH_LOG": windows_name(log)}, log
        real = self.env.get("DOSBOX") or shutil.which("dosbox", path="/usr/bin:/bin")
        wrapper = log + ".sh"
        with open(wrapper, "w") as f:
            f.write(f"#!/bin/sh\necho started >>'{log}'\nexec '{real}' \"$@\"\n")
        os.chmod(wrapper, 0o755)
        return {"DOSBOX": wrapper}, log

    @staticmethod
    def starts(log):
        try:
            with open(log, "rb") as f:
                return f.read().count(b"started\n")
        except FileNotFoundError:
            return 0

    def both_ways(self, args, starts, env=None):
        """Runs the command, with "the answer" as its standard input, in a
        copy of the work folder once with one DOSBox for the run and once
        with one per command (which starts the given number); yields the
        way, the run and its folder, each way checked for the DOSBoxes it
        started, and at the end checks that both gave the same exit code,
        output and files."""
        results = {}
        for mode, one_per_command, expected in (("shared", "0", 1), ("one per command", "1", starts)):
            work = self.work + "-" + mode.replace(" ", "-")
            shutil.copytree(self.work, work, symlinks=True)
            counting, log = self.counted_starts(mode.replace(" ", "-") + ".log")
            run = subprocess.run(self.command(args), cwd=work, input=b"the answer\r\n",
                                 env={**self.env, **(env or {}), "DOSRUN_ONE_PER_COMMAND": one_per_command,
                                      **counting},
                                 capture_output=True, timeout=LIMIT, start_new_session=True)
            results[mode] = (run.returncode, run.stdout, run.stderr, files_of(work))
            check(self.starts(log) == expected, f"{mode}: DOSBox started {self.starts(log)} times, not {expected}")
            yield mode, run, work
        check(results["shared"] == results["one per command"],
              f"the two ways differ: {results['shared']!r} {results['one per command']!r}")

    def program(self, name):
        shutil.copy(os.path.join(self.helpers, name), os.path.join(self.work, name))

    def write(self, name, data, mtime=None):
        path = os.path.join(self.work, name)
        with open(path, "wb") as f:
            f.write(data)
        if mtime is not None:
            os.utime(path, (mtime, mtime))

    def tool(self, name):
        return os.path.join(self.bin, name, name + (".exe" if self.emulator else ""))

    def command(self, args):
        if not self.emulator:
            return args
        return self.emulator + [os.path.join(self.helpers, "with_env.exe")] + args

    def run(self, args, stdin=b"", env=None):
        return subprocess.run(self.command(args), cwd=self.work, env={**self.env, **(env or {})}, input=stdin,
                              capture_output=True, timeout=LIMIT, start_new_session=True)

    def start(self, args, env=None):
        return subprocess.Popen(self.command(args), cwd=self.work, env={**self.env, **(env or {})},
                                stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, start_new_session=True)

    def dosbox_processes(self):
        """DOSBox processes started for this scene (their settings are in our TMPDIR)."""
        found = []
        for pid in os.listdir("/proc"):
            if not pid.isdigit():
                continue
            try:
                with open(f"/proc/{pid}/cmdline", "rb") as f:
                    if self.tmp.encode() in f.read():
                        found.append(int(pid))
            except OSError:
                pass
        return found

    @staticmethod
    def command_line(pid):
        try:
            with open(f"/proc/{pid}/cmdline", "rb") as f:
                return f.read()
        except OSError:
            return b""

    @staticmethod
    def session_processes(session):
        found = []
        for pid in os.listdir("/proc"):
            try:
                if pid.isdigit() and os.getsid(int(pid)) == session:
                    found.append(int(pid))
            except OSError:
                pass
        return found

    def wait_for_dosbox(self):
        deadline = time.monotonic() + LIMIT
        while time.monotonic() < deadline:
            if self.dosbox_processes() and os.listdir(self.tmp):
                time.sleep(1.0)  # let the DOS program get going
                return
            time.sleep(0.05)
        raise Failure("DOSBox never started")

    def wait_for_command(self, name):
        """Until DOSBox has been given the command that names the program."""
        deadline = time.monotonic() + LIMIT
        while time.monotonic() < deadline:
            for folder, _, names in os.walk(self.tmp):
                try:
                    if "CMD.BAT" in names and name in open(os.path.join(folder, "CMD.BAT"), "rb").read():
                        time.sleep(1.0)  # let the DOS program get going
                        return
                except OSError:
                    pass
            time.sleep(0.05)
        raise Failure(f"DOSBox was never given {name!r}")

    def check_clean(self):
        deadline = time.monotonic() + 10
        while self.dosbox_processes() and time.monotonic() < deadline:
            time.sleep(0.1)
        check(not self.dosbox_processes(), "a DOSBox process is left running")
        check(os.listdir(self.tmp) == [], f"temporary files left behind: {list(os.walk(self.tmp))}")


def dates(scene):
    """Files made, changed and deleted by the DOS program, with their dates."""
    scene.program("COPYFILE.EXE")
    old = time.time() - 86400 * 400
    scene.write("SOURCE.TXT", b"data\r\n", old)
    scene.write("TARGET.TXT", b"to be replaced\r\n", old)
    scene.write("GONE.TXT", b"x", old)
    before = time.time()
    run = scene.run([scene.tool("dosrun"), "COPYFILE", "SOURCE.TXT", "TARGET.TXT"])
    check(run.returncode == 0, f"copy: exit code {run.returncode}, {run.stderr!r}")
    target = os.path.join(scene.work, "TARGET.TXT")
    with open(target, "rb") as f:
        check(f.read() == b"data\r\n", "TARGET.TXT does not hold the copy")
    stamp = os.stat(target).st_mtime
    check(before - 2 <= stamp <= time.time() + 2, f"TARGET.TXT dated {stamp}, not now ({before})")
    check(abs(os.stat(os.path.join(scene.work, "SOURCE.TXT")).st_mtime - old) < 1,
          "the date of SOURCE.TXT, which was only read, changed")
    run = scene.run([scene.tool("dosrun"), "/C", "del", "gone.txt"])
    check(run.returncode == 0, f"del: exit code {run.returncode}")
    check(sorted(os.listdir(scene.work)) == ["COPYFILE.EXE", "SOURCE.TXT", "TARGET.TXT"],
          f"files afterwards: {sorted(os.listdir(scene.work))}")
    scene.check_clean()


def second_run(scene):
    """PRJMAINT builds with a DOS program, then finds everything up to date."""
    scene.program("COPYFILE.EXE")
    scene.program("TAILEXIT.COM")
    old = time.time() - 86400
    scene.write("PROG.BAS", b"PRINT 1\r\n", old)
    scene.write("PROG.MAK", b"PROG.OBJ: PROG.BAS\r\n  COPYFILE $*.BAS $*.OBJ\r\n\r\n"
                            b"PROG.EXE: PROG.OBJ\r\n  COPYFILE PROG.OBJ PROG.EXE\r\n"
                            b"  TAILEXIT 0 linked\r\n", old)
    first = scene.run([scene.tool("prjmaint"), "PROG.MAK"])
    check(first.returncode == 0, f"first run: exit code {first.returncode}")
    check(first.stdout.count(b"Copied\r\n") == 2 and b" 0 linked\r\n" in first.stdout,
          f"first run did not build: {first.stdout!r}")
    second = scene.run([scene.tool("prjmaint"), "PROG.MAK"])
    check(second.returncode == 0, f"second run: exit code {second.returncode}")
    banner = first.stdout.split(b"\n\n", 1)[0] + b"\n\n"
    check(second.stdout == banner, f"second run ran something: {second.stdout!r}")
    scene.check_clean()


def time_limit(scene):
    """A program that never ends is stopped after DOSRUN_TIMEOUT seconds."""
    scene.program("FOREVER.COM")
    started = time.monotonic()
    run = scene.run([scene.tool("dosrun"), "FOREVER"], env={"DOSRUN_TIMEOUT": "3"})
    took = time.monotonic() - started
    check(run.returncode == 124, f"exit code {run.returncode}, expected 124")
    check(run.stderr == b"dosrun: FOREVER.COM did not end within 3 seconds (DOSRUN_TIMEOUT); "
                        b"DOSBox was stopped\n", f"stderr {run.stderr!r}")
    check(run.stdout == b"Running for ever\r\n", f"stdout {run.stdout!r}")
    check(took >= 3, f"stopped after {took:.1f} s, before the limit")
    scene.check_clean()


def stopped_by(scene, number):
    scene.program("FOREVER.COM")
    child = scene.start([scene.tool("dosrun"), "FOREVER"])
    scene.wait_for_dosbox()
    # As a terminal does: to the whole process group of dosrun.
    os.killpg(child.pid, number)
    child.communicate(timeout=LIMIT)
    check(child.returncode == -number, f"exit status {child.returncode}, expected signal {number}")
    scene.check_clean()


def ctrl_c(scene):
    """Ctrl-C ends DOSBox and dosrun, which dies of it as a program should."""
    stopped_by(scene, signal.SIGINT)


def terminate(scene):
    """A request to terminate is handled the same way."""
    stopped_by(scene, signal.SIGTERM)


def prjmaint_ctrl_c(scene):
    """Ctrl-C while PRJMAINT waits for a DOS program ends that program only; "-" ignores it."""
    scene.program("FOREVER.COM")
    scene.program("TAILEXIT.COM")
    scene.write("P.MAK", b"T:\r\n  -FOREVER\r\n  TAILEXIT 0 after\r\n")
    child = scene.start([scene.tool("prjmaint"), "P.MAK"])
    scene.wait_for_dosbox()
    os.killpg(child.pid, signal.SIGINT)
    out, err = child.communicate(timeout=LIMIT)
    check(child.returncode == 0, f"exit code {child.returncode}: {out!r} {err!r}")
    check(out.endswith(b"-FOREVER\nRunning for ever\r\n\nTAILEXIT 0 after\n 0 after\r\n\n"),
          f"stdout {out!r}")
    scene.check_clean()


def idle_input(scene):
    """Standard input left open without a byte counts as ended after a while."""
    scene.program("READLINE.COM")
    child = subprocess.Popen([scene.tool("dosrun"), "READLINE"], cwd=scene.work, env=scene.env,
                             stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                             start_new_session=True)
    child.stdin.write(b"the answer\r\n")
    child.stdin.flush()
    try:
        # The pipe stays open all along.
        child.wait(timeout=LIMIT)
        out = child.stdout.read()
    finally:
        child.stdin.close()
    check(child.returncode == 0, f"exit code {child.returncode}")
    check(out == b"Line: [the answer]\r\n", f"stdout {out!r}")
    scene.check_clean()


def example_build(scene):
    """examples/BUILD.MAK in one command: LITMOVER, then the stand-in BC and LINK through DOSBox."""
    examples = os.path.join(scene.source, "examples")
    for name in ("LOANCALC.BAS", "BUILD.MAK"):
        shutil.copy(os.path.join(examples, name), scene.work)
    shutil.copy(os.path.join(scene.bin, "litmover", "LMKRNL.OBJ"), scene.work)
    tools = os.path.join(scene.root, "tools")
    os.makedirs(tools)
    os.symlink(scene.tool("litmover"), os.path.join(tools, "litmover"))
    for name in ("BC.COM", "LINK.COM"):
        subprocess.run(["nasm", "-f", "bin", "-o", os.path.join(tools, name),
                        os.path.join(examples, "standin", "STANDIN.ASM")], check=True)
    path = {"PATH": tools + ":/usr/bin:/bin"}
    first = scene.run([scene.tool("prjmaint"), "BUILD.MAK"], env=path)
    check(first.returncode == 0, f"first run: exit code {first.returncode}: {first.stdout!r}")
    for line in (b"BC LOANCALC.BA$,LOANCALC.OBJ;\n"
                 b"Stand-in for BC or LINK, started with: LOANCALC.BA$,LOANCALC.OBJ;\r\n\n",
                 b"Stand-in for BC or LINK, started with: "
                 b"LOANCALC.OBJ+LOANCALC.OB$+LMKRNL.OBJ,LOANCALC.EXE;\r\n\n"):
        check(line in first.stdout, f"first run lacks {line!r}: {first.stdout!r}")
    for name in ("LOANCALC.BA$", "LOANCALC.OB$", "LOANCALC.BI$", "LOANCALC.OBJ", "LOANCALC.EXE"):
        check(os.path.exists(os.path.join(scene.work, name)), f"{name} was not written")
    second = scene.run([scene.tool("prjmaint"), "BUILD.MAK"], env=path)
    check(second.returncode == 0 and second.stdout.count(b"\n") == 3,
          f"second run ran something: {second.stdout!r}")
    scene.check_clean()


REPEATS = 40  # runs of each race case; the race showed in about half of them


def every_byte(scene):
    """The output is what the program wrote, never the zeros DOSBox puts in
    the file before the bytes: TYPE of a file, and a program that ends its
    output with a write of no bytes, each run many times."""
    scene.program("ZEROWRIT.COM")
    scene.write("W.TXT", b"world\r\n")
    for args, expected in (([scene.tool("dosrun"), "/C", "type W.TXT"], b"world\r\n"),
                           ([scene.tool("dosrun"), "ZEROWRIT"], b"hello\r\n")):
        for attempt in range(REPEATS):
            run = scene.run(args)
            check(run.returncode == 0, f"{args[1:]}: exit code {run.returncode}, {run.stderr!r}")
            check(run.stdout == expected, f"{args[1:]}, run {attempt + 1}: stdout {run.stdout!r}")
    scene.check_clean()


def nested_calls(scene):
    """CALL comes back, two levels deep, with redirection inside the called
    batch files; their output reaches standard output, and the exit code is
    the last program's."""
    scene.program("TAILEXIT.COM")
    scene.write("B7.BAT", b"@ECHO OFF\r\nECHO one\r\nCALL B8 x\r\nECHO four\r\nTAILEXIT 3 five\r\n")
    scene.write("B8.BAT", b"ECHO two %1\r\nCALL b9.bat\r\nECHO appended >>LOG.TXT\r\nECHO three\r\n")
    scene.write("B9.BAT", b"ECHO deep\r\nTYPE LOG.TXT\r\nEXIT\r\nECHO not after EXIT\r\n")
    expected = b"one\r\ntwo x\r\ndeep\r\nlog\r\nthree\r\nfour\r\n 3 five\r\n"
    for args in (["B7"], ["/C", "B7"]):
        scene.write("LOG.TXT", b"log\r\n")
        run = scene.run([scene.tool("dosrun"), *args])
        check(run.returncode == 3, f"{args}: exit code {run.returncode}, {run.stderr!r}")
        check(run.stdout == expected, f"{args}: stdout {run.stdout!r}")
        with open(os.path.join(scene.work, "LOG.TXT"), "rb") as f:
            check(f.read() == b"log\r\nappended\r\n", f"{args}: LOG.TXT was not appended to")
    scene.write("LOG.TXT", b"log\r\n")
    scene.write("P.MAK", b"T:\r\n  B7\r\n")
    run = scene.run([scene.tool("prjmaint"), "P.MAK"])
    check(run.returncode == 1 and expected in run.stdout,
          f"through PRJMAINT: exit code {run.returncode}, {run.stdout!r}")
    check(run.stderr == b"prjmaint: command failed with exit code 3: B7\n", f"stderr {run.stderr!r}")
    scene.check_clean()


def prjmaint_time_limit(scene):
    """PRJMAINT names the time limit as such, with dosrun's exit code."""
    scene.program("FOREVER.COM")
    scene.write("P.MAK", b"T:\r\n  FOREVER\r\n")
    run = scene.run([scene.tool("prjmaint"), "P.MAK"], env={"DOSRUN_TIMEOUT": "2"})
    check(run.returncode != 0, "the run went on after the time limit")
    check(run.stderr == b"prjmaint: FOREVER.COM did not end within 2 seconds (DOSRUN_TIMEOUT); DOSBox was stopped\n"
                        b"prjmaint: command did not end within 2 seconds (DOSRUN_TIMEOUT) (exit code 124): "
                        b"FOREVER\n", f"stderr {run.stderr!r}")
    scene.check_clean()


def files_of(folder):
    found = {}
    for name in sorted(os.listdir(folder)):
        path = os.path.join(folder, name)
        if os.path.isdir(path):
            found.update({f"{name}/{k}": v for k, v in files_of(path).items()})
        else:
            with open(path, "rb") as f:
                found[name] = f.read()
    return found


def signalled(scene, args, number, wait):
    """Starts the program, waits as told, sends the signal to its process
    group as a terminal does; the ended child, its output and error."""
    child = scene.start(args)
    wait()
    os.killpg(child.pid, number)
    out, err = child.communicate(timeout=LIMIT)
    return child, out, err


def as_if_alone(scene):
    """Each DOS command of a PRJMAINT run sees what a fresh DOSBox gives it,
    whatever the command before it changed (variables, folders, the drive,
    ERRORLEVEL), and gets its own standard input; the run gives the same
    output, exit code and files with one DOSBox per command."""
    for name in ("TAILEXIT.COM", "COPYFILE.EXE", "READLINE.COM"):
        scene.program(name)
    scene.write("LEAVE.BAT", b"@ECHO OFF\r\nSET FOO=left behind\r\nCD SUB\r\nECHO in %FOO%\r\nCD\r\n"
                             b"..\\TAILEXIT 4 leaving\r\nSET PATH=C:\\NOWHERE\r\nZ:\r\n")
    scene.write("LOOK.BAT", b"@ECHO OFF\r\nIF ERRORLEVEL 1 ECHO stale level\r\nECHO [%FOO%]\r\nSET\r\nCD\r\n"
                            b"DIR /B SUB\r\n")
    os.makedirs(os.path.join(scene.work, "SUB"))
    scene.write("SUB/OLD.TXT", b"old\r\n")
    scene.write("P.MAK", b"T:\r\n  READLINE\r\n  -READLINE\r\n  -LEAVE\r\n  LOOK\r\n"
                         b"  COPYFILE SUB\\OLD.TXT NEW.TXT\r\n  echo host >SUB/HOST.TXT\r\n  LOOK\r\n"
                         b"  -TAILEXIT 7 seven\r\n  -LEAVE\r\n  TAILEXIT 0 last\r\n")
    expected_look = b"[]\r\nPATH=Z:\\\r\nCOMSPEC=Z:\\COMMAND.COM\r\n"
    for mode, run, _ in scene.both_ways([scene.tool("prjmaint"), "P.MAK"], 9):
        check(run.returncode == 0, f"{mode}: exit code {run.returncode}: {run.stdout!r} {run.stderr!r}")
        out = run.stdout
        check(out.count(b"in left behind\r\nC:\\SUB\r\n 4 leaving\r\n") == 2, f"{mode}: LEAVE did not run: {out!r}")
        looks = out.split(b"\nLOOK\n")[1:]
        check(len(looks) == 2, f"{mode}: LOOK did not run twice: {out!r}")
        # The second LOOK also sees the file that a host command made after the first.
        for look, listing in zip(looks, (b"OLD.TXT\r\n", b"HOST.TXT\r\nOLD.TXT\r\n")):
            check(look.startswith(expected_look) and b"FOO" not in look
                  and b"\r\nC:\\\r\n" + listing + b"\n" in look, f"{mode}: LOOK saw what LEAVE left: {look!r}")
        # The first DOS command reads all of standard input; the next finds it at its end.
        check(b"\n\nREADLINE\nLine: [the answer]\r\n\n-READLINE\nLine: []\r\n" in out,
              f"{mode}: standard input: {out!r}")
        check(out.endswith(b"TAILEXIT 0 last\n 0 last\r\n\n"), f"{mode}: the end: {out!r}")
    scene.check_clean()


def hang_fails_alone(scene):
    """A DOS command over its time limit fails alone: the commands before and
    after it run."""
    scene.program("FOREVER.COM")
    scene.program("TAILEXIT.COM")
    scene.write("P.MAK", b"T:\r\n  TAILEXIT 0 before\r\n  -FOREVER\r\n  TAILEXIT 0 after\r\n  FOREVER\r\n"
                         b"  TAILEXIT 0 never\r\n")
    run = scene.run([scene.tool("prjmaint"), "P.MAK"], env={"DOSRUN_TIMEOUT": "2"})
    check(run.returncode != 0, "the run went on after the time limit")
    check(run.stdout.endswith(b"TAILEXIT 0 before\n 0 before\r\n\n-FOREVER\nRunning for ever\r\n\n"
                              b"TAILEXIT 0 after\n 0 after\r\n\nFOREVER\nRunning for ever\r\n\n"),
          f"stdout {run.stdout!r}")
    check(run.stderr.count(b"did not end within 2 seconds") == 3, f"stderr {run.stderr!r}")
    scene.check_clean()


def prjmaint_stopped_mid_build(scene):
    """Ctrl-C and SIGTERM while a later DOS command of a build runs: Ctrl-C
    ends that command alone, SIGTERM the run; neither leaves DOSBox or a
    temporary file behind."""
    scene.program("FOREVER.COM")
    scene.program("TAILEXIT.COM")
    scene.write("P.MAK", b"T:\r\n  TAILEXIT 0 before\r\n  -FOREVER\r\n  TAILEXIT 0 after\r\n")
    for number in (signal.SIGINT, signal.SIGTERM):
        child, out, err = signalled(scene, [scene.tool("prjmaint"), "P.MAK"], number,
                                    lambda: scene.wait_for_command(b"FOREVER"))
        check(out.find(b" 0 before\r\n\n-FOREVER\nRunning for ever\r\n") > 0, f"signal {number}: stdout {out!r}")
        if number == signal.SIGINT:
            check(child.returncode == 0 and out.endswith(b"TAILEXIT 0 after\n 0 after\r\n\n"),
                  f"Ctrl-C: exit code {child.returncode}: {out!r} {err!r}")
        else:
            check(child.returncode == -number and b"after" not in out,
                  f"SIGTERM: exit status {child.returncode}: {out!r} {err!r}")
        scene.check_clean()


def prjmaint_ended_between_commands(scene):
    """PRJMAINT ended by SIGTERM while a host command runs between two DOS
    commands leaves no DOSBox and no temporary file behind."""
    scene.program("TAILEXIT.COM")
    scene.write("P.MAK", b"T:\r\n  TAILEXIT 0 before\r\n  sleep 60\r\n  TAILEXIT 0 after\r\n")
    child, out, err = signalled(scene, [scene.tool("prjmaint"), "P.MAK"], signal.SIGTERM, scene.wait_for_dosbox)
    check(child.returncode == -signal.SIGTERM and out.endswith(b" 0 before\r\n\nsleep 60\n"),
          f"exit status {child.returncode}: {out!r} {err!r}")
    scene.check_clean()


def programs_from_two_folders(scene):
    """DOS programs from two folders outside the drives, by turns: each runs
    from its own folder (a DOSBox without that folder's drive is not used
    for it), and the files they write are where they should be."""
    folders = {}
    for name in ("TOOLS1", "TOOLS2"):
        folders[name] = os.path.join(scene.root, name)
        os.makedirs(folders[name])
    shutil.copy(os.path.join(scene.helpers, "TAILEXIT.COM"), os.path.join(folders["TOOLS1"], "FIRST.COM"))
    shutil.copy(os.path.join(scene.helpers, "COPYFILE.EXE"), os.path.join(folders["TOOLS2"], "SECOND.EXE"))
    scene.write("A.TXT", b"a\r\n")
    scene.write("P.MAK", b"T:\r\n  FIRST 0 one\r\n  SECOND A.TXT B.TXT\r\n  FIRST 0 three\r\n"
                         b"  SECOND B.TXT C.TXT\r\n")
    path = {"PATH": f"{folders['TOOLS1']}:{folders['TOOLS2']}:/usr/bin:/bin"}
    run = scene.run([scene.tool("prjmaint"), "P.MAK"], env=path)
    check(run.returncode == 0, f"exit code {run.returncode}: {run.stdout!r} {run.stderr!r}")
    check(run.stdout.endswith(b"FIRST 0 one\n 0 one\r\n\nSECOND A.TXT B.TXT\nCopied\r\n\n"
                              b"FIRST 0 three\n 0 three\r\n\nSECOND B.TXT C.TXT\nCopied\r\n\n"),
          f"stdout {run.stdout!r}")
    with open(os.path.join(scene.work, "C.TXT"), "rb") as f:
        check(f.read() == b"a\r\n", "C.TXT is not the copy of the copy")
    scene.check_clean()


def windows_program(scene):
    """Under Wine: a DOS program run by dosrun.exe through DOSBox, its tail,
    output and exit code, and the same program named by PRJMAINT."""
    scene.program("TAILEXIT.COM")
    run = scene.run([scene.tool("dosrun"), "TAILEXIT", "3", "over", "there"])
    check(run.returncode == 3, f"dosrun: exit code {run.returncode}, {run.stderr!r}")
    check(run.stdout == b" 3 over there\r\n", f"dosrun: stdout {run.stdout!r}")
    check(run.stderr == b"", f"dosrun: stderr {run.stderr!r}")
    scene.write("P.MAK", b"T:\r\n  TAILEXIT 0 first\r\n  TAILEXIT 4 second\r\n  TAILEXIT 0 never\r\n")
    run = scene.run([scene.tool("prjmaint"), "P.MAK"])
    check(run.returncode != 0, "prjmaint: the build went on after exit code 4")
    check(b" 0 first\r\n" in run.stdout and b" 4 second\r\n" in run.stdout and b"never" not in run.stdout,
          f"prjmaint: stdout {run.stdout!r}")
    check(run.stderr == b"prjmaint: command failed with exit code 4: TAILEXIT 4 second\r\n",
          f"prjmaint: stderr {run.stderr!r}")
    scene.check_clean()


def windows_time_limit(scene):
    """Under Wine: the time limit ends DOSBox through its job object."""
    scene.program("FOREVER.COM")
    started = time.monotonic()
    run = scene.run([scene.tool("dosrun"), "FOREVER"], env={"DOSRUN_TIMEOUT": "2"})
    took = time.monotonic() - started
    check(run.returncode == 124, f"exit code {run.returncode}, expected 124, {run.stderr!r}")
    check(run.stderr == b"dosrun: FOREVER.COM did not end within 2 seconds (DOSRUN_TIMEOUT); "
                        b"DOSBox was stopped\r\n", f"stderr {run.stderr!r}")
    # DOSBox is ended at once: what it had not yet written out is lost.
    check(b"Running for ever\r\n".startswith(run.stdout), f"stdout {run.stdout!r}")
    check(took >= 2, f"stopped after {took:.1f} s, before the limit")
    scene.write("P.MAK", b"T:\r\n  FOREVER\r\n")
    run = scene.run([scene.tool("prjmaint"), "P.MAK"], env={"DOSRUN_TIMEOUT": "2"})
    check(run.stderr == b"prjmaint: FOREVER.COM did not end within 2 seconds (DOSRUN_TIMEOUT); DOSBox was stopped\r\n"
                        b"prjmaint: command did not end within 2 seconds (DOSRUN_TIMEOUT) (exit code 124): "
                        b"FOREVER\r\n", f"prjmaint: stderr {run.stderr!r}")
    scene.check_clean()


def windows_not_started(scene):
    """Under Wine: a DOSBox that Windows cannot start, and none at all."""
    scene.program("TAILEXIT.COM")
    scene.write("NOTABOX.EXE", b"not a program\r\n")
    box = windows_name(os.path.join(scene.work, "NOTABOX.EXE"))
    run = scene.run([scene.tool("dosrun"), "TAILEXIT"], env={"DOSBOX": box})
    check(run.returncode == 125, f"exit code {run.returncode}, expected 125")
    check(run.stderr == b"dosrun: TAILEXIT.COM: DOSBox (" + box.encode() + b") cannot be started: "
                        b"not a program for this Windows\r\n", f"stderr {run.stderr!r}")
    missing = windows_name(os.path.join(scene.work, "missing", "dosbox.exe"))
    run = scene.run([scene.tool("dosrun"), "TAILEXIT"], env={"DOSBOX": missing})
    check(run.returncode == 127, f"exit code {run.returncode}, expected 127")
    check(run.stderr == b"dosrun: DOSBOX names \"" + missing.encode() + b"\", which is not a program that can "
                        b"be run\r\n", f"stderr {run.stderr!r}")
    scene.check_clean()


def windows_ctrl_c(scene):
    """Under Wine: Ctrl-C ends DOSBox and dosrun.exe, which ends as a Windows
    program ended by Ctrl-C (0xC000013A, of which the host sees the low byte)."""
    scene.program("FOREVER.COM")
    child = scene.start([scene.tool("dosrun"), "FOREVER"])
    scene.wait_for_dosbox()
    # To dosrun.exe alone: the helper that set its TEMP has no handler of
    # Ctrl-C and would die of it first.
    dosrun = [pid for pid in scene.session_processes(child.pid)
              if b"dosrun.exe" in scene.command_line(pid) and b"with_env" not in scene.command_line(pid)]
    check(dosrun, "no dosrun.exe process found")
    for pid in dosrun:
        os.kill(pid, signal.SIGINT)
    child.communicate(timeout=LIMIT)
    check(child.returncode == 0x3A, f"exit status {child.returncode}, expected 58")
    scene.check_clean()


def windows_batch_and_input(scene):
    """Under Wine: a batch file that CALLs another (named in other case), the
    lines after the CALL, its exit code; standard input reaches the program."""
    scene.program("TAILEXIT.COM")
    scene.program("READLINE.COM")
    scene.write("A.BAT", b"@ECHO OFF\r\nTAILEXIT 0 one\r\nCALL b\r\nTAILEXIT 2 three\r\n")
    scene.write("B.BAT", b"TAILEXIT 0 two\r\n")
    run = scene.run([scene.tool("dosrun"), "A.BAT"])
    check(run.returncode == 2, f"batch: exit code {run.returncode}, {run.stderr!r}")
    check(run.stdout == b" 0 one\r\n 0 two\r\n 2 three\r\n", f"batch: stdout {run.stdout!r}")
    run = scene.run([scene.tool("dosrun"), "READLINE"], stdin=b"hello there\r\n")
    check(run.returncode == 0, f"input: exit code {run.returncode}, {run.stderr!r}")
    check(run.stdout == b"Line: [hello there]\r\n", f"input: stdout {run.stdout!r}")
    scene.check_clean()


def comspec_dosrun_lines(scene):
    """With COMSPEC=dosrun, PRJMAINT runs the lines it would hand to dosrun
    in the run's one DOSBox, each as dosrun would run it alone: what a line
    changes (a variable, the folder) does not reach the next, each gets its
    own standard input and exit code, and a word that is no command stops
    the build with dosrun's message; the same outputs with one DOSBox per
    command."""
    for name in ("TAILEXIT.COM", "READLINE.COM"):
        scene.program(name)
    os.makedirs(os.path.join(scene.work, "SUB"))
    scene.write("A.TXT", b"a\r\n")
    scene.write("SUB/IN.TXT", b"in\r\n")
    scene.write("P.MAK", b"T:\r\n  READLINE\r\n  -READLINE\r\n  copy A.TXT B.TXT\r\n  SET FOO=left\r\n  cd SUB\r\n"
                         b"  set\r\n  dir /b\r\n  -TAILEXIT 3 three\r\n  del B.TXT\r\n  COPPY A.TXT C.TXT\r\n"
                         b"  echo never\r\n")
    dosrun = scene.tool("dosrun")
    comspec = {"QBENV_SET_COMSPEC": windows_name(dosrun)} if scene.emulator else {"COMSPEC": dosrun}
    nl = b"\r\n" if scene.emulator else b"\n"
    for mode, run, work in scene.both_ways([scene.tool("prjmaint"), "P.MAK"], 9, comspec):
        out, err = run.stdout, run.stderr
        check(run.returncode == 1, f"{mode}: exit code {run.returncode}: {out!r} {err!r}")
        for seen in (b"READLINE" + nl + b"Line: [the answer]\r\n" + nl + b"-READLINE" + nl + b"Line: []\r\n",
                     b"copy A.TXT B.TXT" + nl + b" A.TXT\r\n   1 File(s) copied.\r\n",
                     b"set" + nl + b"PATH=Z:\\\r\nCOMSPEC=Z:\\COMMAND.COM\r\n",
                     b"-TAILEXIT 3 three" + nl + b" 3 three\r\n"):
            check(seen in out, f"{mode}: {seen!r} not in {out!r}")
        # Neither the variable nor the folder of a line before reaches the next.
        listing = out[out.find(b"dir /b" + nl):out.find(b"-TAILEXIT")]
        check(b"\nFOO=left" not in out and b"P.MAK\r\n" in listing and b"IN.TXT" not in listing,
              f"{mode}: a line saw what one before it left: {out!r}")
        check(b"never" not in out and err == b"dosrun: COPPY: no such command, DOS program or batch file" + nl +
              b"prjmaint: command failed with exit code 127: COPPY A.TXT C.TXT" + nl, f"{mode}: stderr {err!r}")
        check(sorted(os.listdir(work)) == ["A.TXT", "P.MAK", "READLINE.COM", "SUB", "TAILEXIT.COM"],
              f"{mode}: files {sorted(os.listdir(work))}")
    scene.check_clean()


def windows_processes(scene, name):
    """The Wine processes of the scene (their HOME is its folder) that run
    the named program, not the helper that started it. Wine starts every
    Windows program in a session of its own."""
    found = []
    for pid in os.listdir("/proc"):
        if not pid.isdigit() or name not in scene.command_line(pid).lower() or b"with_env" in scene.command_line(pid):
            continue
        try:
            with open(f"/proc/{pid}/environ", "rb") as f:
                if b"\0HOME=" + scene.root.encode() + b"\0" in b"\0" + f.read():
                    found.append(int(pid))
        except OSError:
            pass
    return found


def windows_one_dosbox_per_run(scene):
    """Under Wine: the DOS commands of a PRJMAINT run share one DOSBox, and
    each runs as if alone: its own standard input and exit code, the
    current folder a fresh DOSBox gives (a program that changed it does not
    move the next), and a file a host command made meanwhile is seen; with
    one DOSBox per command, the same outputs and files."""
    for name in ("TAILEXIT.COM", "COPYFILE.EXE", "READLINE.COM", "GOTODIR.COM"):
        scene.program(name)
    os.makedirs(os.path.join(scene.work, "SUB"))
    scene.write("P.MAK", b"T:\r\n  READLINE\r\n  -READLINE\r\n  GOTODIR SUB\r\n  -TAILEXIT 7 seven\r\n"
                         b"  echo host>HOST.TXT\r\n  COPYFILE HOST.TXT COPY.TXT\r\n  -GOTODIR NOWHERE\r\n"
                         b"  TAILEXIT 0 last\r\n")
    for mode, run, work in scene.both_ways([scene.tool("prjmaint"), "P.MAK"], 7):
        out = run.stdout
        check(run.returncode == 0, f"{mode}: exit code {run.returncode}: {out!r} {run.stderr!r}")
        check(b"\r\nREADLINE\r\nLine: [the answer]\r\n\r\n-READLINE\r\nLine: []\r\n\r\nGOTODIR SUB\r\n\r\n"
              b"-TAILEXIT 7 seven\r\n 7 seven\r\n" in out, f"{mode}: stdout {out!r}")
        check(out.endswith(b"COPYFILE HOST.TXT COPY.TXT\r\nCopied\r\n\r\n-GOTODIR NOWHERE\r\n\r\n"
                           b"TAILEXIT 0 last\r\n 0 last\r\n\r\n"), f"{mode}: stdout {out!r}")
        with open(os.path.join(work, "HOST.TXT"), "rb") as f, open(os.path.join(work, "COPY.TXT"), "rb") as g:
            check(f.read() == g.read(), f"{mode}: COPY.TXT is not a copy of HOST.TXT")
    scene.check_clean()


def windows_hang_fails_alone(scene):
    """Under Wine: a DOS command over its time limit stops the run's DOSBox
    and fails alone; the next command starts another."""
    scene.program("FOREVER.COM")
    scene.program("TAILEXIT.COM")
    scene.write("P.MAK", b"T:\r\n  TAILEXIT 0 before\r\n  -FOREVER\r\n  TAILEXIT 0 after\r\n  FOREVER\r\n"
                         b"  TAILEXIT 0 never\r\n")
    counting, log = scene.counted_starts("starts.log")
    run = scene.run([scene.tool("prjmaint"), "P.MAK"], env={"DOSRUN_TIMEOUT": "2", **counting})
    out = run.stdout
    check(run.returncode != 0, "the run went on after the time limit")
    check(b"TAILEXIT 0 before\r\n 0 before\r\n\r\n-FOREVER\r\n" in out and b"TAILEXIT 0 after\r\n 0 after\r\n" in out
          and b"never" not in out, f"stdout {out!r}")
    check(run.stderr.count(b"did not end within 2 seconds") == 3, f"stderr {run.stderr!r}")
    check(scene.starts(log) == (4 if scene.one_per_command else 2), f"DOSBox started {scene.starts(log)} times")
    scene.check_clean()


def windows_interrupted_build(scene):
    """Under Wine: Ctrl-C to PRJMAINT while a later DOS command of a build
    runs ends that command alone ("-" ignores it); Ctrl-C while a host
    program runs between two DOS commands ends that program and the build.
    Neither leaves DOSBox or a temporary file behind; PRJMAINT killed
    outright leaves its folder, which the next run removes."""
    scene.program("FOREVER.COM")
    scene.program("TAILEXIT.COM")
    scene.write("P.MAK", b"T:\r\n  TAILEXIT 0 before\r\n  -FOREVER\r\n  TAILEXIT 0 after\r\n")
    child = scene.start([scene.tool("prjmaint"), "P.MAK"])
    scene.wait_for_command(b"FOREVER")
    for pid in windows_processes(scene, b"prjmaint.exe"):
        os.kill(pid, signal.SIGINT)
    out, err = child.communicate(timeout=LIMIT)
    check(child.returncode == 0 and b" 0 before\r\n\r\n-FOREVER\r\n" in out
          and out.endswith(b"TAILEXIT 0 after\r\n 0 after\r\n\r\n"),
          f"in a job: exit code {child.returncode}: {out!r} {err!r}")
    scene.check_clean()

    scene.program("wait_seconds.exe")
    scene.write("P.MAK", b"T:\r\n  TAILEXIT 0 before\r\n  wait_seconds 60\r\n  TAILEXIT 0 after\r\n")
    child = scene.start([scene.tool("prjmaint"), "P.MAK"])
    deadline = time.monotonic() + LIMIT
    while not windows_processes(scene, b"wait_seconds.exe") and time.monotonic() < deadline:
        time.sleep(0.05)
    check(scene.one_per_command or scene.dosbox_processes(), "between commands: no DOSBox kept for the run")
    time.sleep(1.0)
    # As the console does: to every program of it, but not DOSBox, which
    # runs in a process group of its own.
    for pid in windows_processes(scene, b"wait_seconds.exe") + windows_processes(scene, b"prjmaint.exe"):
        os.kill(pid, signal.SIGINT)
    out, err = child.communicate(timeout=LIMIT)
    check(child.returncode != 0 and b" 0 before\r\n" in out and b"after" not in out,
          f"between commands: exit code {child.returncode}: {out!r} {err!r}")
    scene.check_clean()

    # Killed outright (TerminateProcess; Wine's for a signal that ends a
    # program): DOSBox ends with PRJMAINT's job object, and the next run
    # removes the folder it left.
    child = scene.start([scene.tool("prjmaint"), "P.MAK"])
    deadline = time.monotonic() + LIMIT
    while not windows_processes(scene, b"wait_seconds.exe") and time.monotonic() < deadline:
        time.sleep(0.05)
    for pid in windows_processes(scene, b"prjmaint.exe"):
        os.kill(pid, signal.SIGTERM)
    # The program it ran keeps the output open.
    for pid in windows_processes(scene, b"wait_seconds.exe"):
        os.kill(pid, signal.SIGKILL)
    child.communicate(timeout=LIMIT)
    check(scene.one_per_command or os.listdir(scene.tmp), "killed outright: no folder was left (is it watched now?)")
    run = scene.run([scene.tool("dosrun"), "TAILEXIT", "0", "next"])
    check(run.returncode == 0 and run.stdout == b" 0 next\r\n", f"next run: {run.returncode} {run.stdout!r}")
    scene.check_clean()


SCENARIOS = {f.__name__: f for f in (dates, second_run, time_limit, ctrl_c, terminate, prjmaint_ctrl_c,
                                     idle_input, example_build, every_byte, nested_calls, prjmaint_time_limit,
                                     as_if_alone, hang_fails_alone, prjmaint_stopped_mid_build,
                                     prjmaint_ended_between_commands, programs_from_two_folders,
                                     windows_program, windows_time_limit, windows_not_started, windows_ctrl_c,
                                     windows_batch_and_input, windows_one_dosbox_per_run,
                                     windows_hang_fails_alone, windows_interrupted_build, comspec_dosrun_lines)}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bin", required=True)
    parser.add_argument("--helpers", required=True)
    parser.add_argument("--source", default=os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
    parser.add_argument("--one-per-command", action="store_true")
    parser.add_argument("--emulator", action="append", default=[],
                        help="one word of the command that runs a Windows program (Wine)")
    parser.add_argument("scenario", choices=sorted(SCENARIOS))
    options = parser.parse_args()
    needs = [os.path.join(options.helpers, name)
             for name in ("TAILEXIT.COM", "COPYFILE.EXE", "FOREVER.COM", "ZEROWRIT.COM")]
    if options.emulator:
        needs += [os.path.join(options.helpers, name)
                  for name in ("with_env.exe", "dosbox-wine-launcher.exe", "wait_seconds.exe")]
    missing = [path for path in needs if not os.path.exists(path)]
    if not os.environ.get("DOSBOX") and not shutil.which("dosbox", path="/usr/bin:/bin"):
        missing.append("dosbox")
    if missing:
        print(f"{'FAIL' if os.environ.get('CI') else 'SKIP'}: needs {', '.join(missing)}")
        return 1 if os.environ.get("CI") else SKIPPED
    root = tempfile.mkdtemp(prefix="dos-scenario-")
    try:
        SCENARIOS[options.scenario](Scene(options, root))
        return 0
    except (Failure, subprocess.TimeoutExpired) as failure:
        print(f"FAIL: {options.scenario}: {failure}")
        return 1
    finally:
        shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
