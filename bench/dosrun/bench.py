#!/usr/bin/env python3
"""The cost of running DOS programs through DOSBox from PRJMAINT and dosrun.

Figures printed:
  1. One DOS command through PRJMAINT (a description file whose one target
     runs TAILEXIT.COM) against a bare DOSBox run of the same program started
     by hand from the shell (dosbox with the same settings, the program's
     output redirected to a file), and dosrun alone; runs taken by turns,
     best and median of each, and the ratio of the medians (goal: at most
     1.05).
  2. A 10-command and a 30-command build through PRJMAINT, which starts
     DOSBox once for the run, against the same builds with one DOSBox per
     command (DOSRUN_ONE_PER_COMMAND=1): medians, their ratio (goal: at most
     0.2), and what each command costs beyond the one DOSBox start of the
     bare run (goal: under 0.1 s); and 10 COPY lines through COMSPEC=dosrun
     both ways.
  3. With --windows WINDOWS_BUILD_DIR: the same builds with the Windows
     PRJMAINT under Wine (its own prefix in WINDOWS_BUILD_DIR/wineprefix),
     DOSBox started through the tests' launcher, one DOSBox for the run
     against one per command, and what each command after the first costs.

usage: bench.py [--bin BUILD_DIR] [--runs N] [--dosbox PATH] [--windows WINDOWS_BUILD_DIR]
BUILD_DIR holds prjmaint/prjmaint and dosrun/dosrun (default build/release;
build it with cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release &&
cmake --build build/release). TAILEXIT.COM is assembled with nasm from
tests/dos/TAILEXIT.ASM.
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

BUILD_SIZES = (10, 30)
HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))

# The settings dosrun gives DOSBox (no window, no sound, full speed), as a
# user who starts DOSBox by hand for a build would write them.
SETTINGS = """[sdl]
fullscreen=false
output=surface
[render]
frameskip=10
[cpu]
core=auto
cycles=max
[mixer]
nosound=true
[midi]
mpu401=none
mididevice=none
[sblaster]
sbtype=none
[gus]
gus=false
[speaker]
pcspeaker=false
tandy=off
disney=false
[dos]
keyboardlayout=none
"""


def timed(args, cwd, env):
    started = time.perf_counter()
    run = subprocess.run(args, cwd=cwd, env=env, stdin=subprocess.DEVNULL, capture_output=True)
    elapsed = time.perf_counter() - started
    return elapsed, run


def windows_builds(build, work, dosbox):
    """The builds through the Windows PRJMAINT under Wine, both ways."""
    prjmaint = os.path.join(build, "prjmaint", "prjmaint.exe")
    launcher = os.path.join(build, "tests", "helpers", "dosbox-wine-launcher.exe")
    for needed in (prjmaint, launcher, shutil.which("wine")):
        if not needed or not os.path.exists(needed):
            sys.exit(f"missing for --windows: {needed or 'wine'}")
    env = dict(os.environ, WINEDEBUG="-all", WINEPREFIX=os.path.join(build, "wineprefix"),
               DOSBOX="Z:" + launcher.replace("/", "\\"), QB_HOST_DOSBOX=dosbox)
    one_per_command = dict(env, DOSRUN_ONE_PER_COMMAND="1")
    # Wine's server kept running: otherwise each run pays its start (about
    # 2 s), which a Windows program on Windows does not.
    subprocess.run(["wineserver", "-p"], env=env, check=False)
    timed(["wine", prjmaint, "ONE.MAK"], work, env)
    single = statistics.median(timed(["wine", prjmaint, "ONE.MAK"], work, env)[0] for _ in range(3))
    print(f"Under Wine (the Windows PRJMAINT, DOSBox through the tests' launcher): one command, median {single:.3f} s")
    for count in BUILD_SIZES:
        builds = {"shared": [], "one": []}
        for _ in range(3):
            for name, run_env in (("shared", env), ("one", one_per_command)):
                elapsed, run = timed(["wine", prjmaint, f"B{count}.MAK"], work, run_env)
                if run.returncode != 0 or run.stdout.count(b"\n 0 command ") != count:
                    sys.exit(f"the {count}-command build under Wine failed: {run.stdout!r} {run.stderr!r}")
                builds[name].append(elapsed)
        shared, one = statistics.median(builds["shared"]), statistics.median(builds["one"])
        print(f"  a {count}-command build: one DOSBox for the run: median {shared:.3f} s; one per command: "
              f"median {one:.3f} s; ratio {shared / one:.3f} (goal: at most 0.2); "
              f"{(shared - single) / (count - 1):.4f} s for each command after the first (goal: under 0.1)")
    subprocess.run(["wineserver", "-k"], env=env, check=False)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bin", default=os.path.join(ROOT, "build", "release"))
    parser.add_argument("--runs", type=int, default=9)
    parser.add_argument("--dosbox", default=shutil.which("dosbox") or "")
    parser.add_argument("--windows", help="the Windows build to measure under Wine as well")
    options = parser.parse_args()
    options.bin = os.path.abspath(options.bin)
    prjmaint = os.path.join(options.bin, "prjmaint", "prjmaint")
    dosrun = os.path.join(options.bin, "dosrun", "dosrun")
    for needed in (prjmaint, dosrun, options.dosbox, shutil.which("nasm")):
        if not needed or not os.path.exists(needed):
            sys.exit(f"missing: {needed or 'dosbox or nasm'}")

    work = tempfile.mkdtemp(prefix="dosrun-bench-")
    try:
        subprocess.run(["nasm", "-f", "bin", "-o", os.path.join(work, "TAILEXIT.COM"),
                        os.path.join(ROOT, "tests", "dos", "TAILEXIT.ASM")], check=True)
        home = os.path.join(work, "home")
        os.makedirs(home)
        with open(os.path.join(work, "bare.conf"), "w") as f:
            f.write(SETTINGS)
        with open(os.path.join(work, "ONE.MAK"), "w", newline="") as f:
            f.write("T:\r\n  TAILEXIT 0 one command\r\n")
        for count in BUILD_SIZES:
            with open(os.path.join(work, f"B{count}.MAK"), "w", newline="") as f:
                f.write("T:\r\n" + "".join(f"  TAILEXIT 0 command {i}\r\n" for i in range(1, count + 1)))
        env = dict(os.environ, DOSBOX=options.dosbox)
        bare_env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy", HOME=home)
        bare = [options.dosbox, "-conf", "bare.conf", "-c", f"mount c \"{work}\"", "-c", "c:",
                "-c", "TAILEXIT 0 one command >OUT.TXT", "-c", "exit"]

        times = {"bare": [], "prjmaint": [], "dosrun": []}
        for _ in range(options.runs):
            for name, args, run_env in (("bare", bare, bare_env), ("prjmaint", [prjmaint, "ONE.MAK"], env),
                                        ("dosrun", [dosrun, "TAILEXIT", "0", "one", "command"], env)):
                elapsed, run = timed(args, work, run_env)
                if run.returncode != 0:
                    sys.exit(f"{name} failed ({run.returncode}): {run.stdout!r} {run.stderr!r}")
                times[name].append(elapsed)
        with open(os.path.join(work, "OUT.TXT"), "rb") as f:
            if f.read() != b" 0 one command\r\n":
                sys.exit("the bare DOSBox run did not run the program")

        print(f"One DOS command, {options.runs} runs each, by turns ({options.dosbox}):")
        for name, label in (("bare", "bare DOSBox by hand"), ("prjmaint", "through PRJMAINT"),
                            ("dosrun", "dosrun alone")):
            print(f"  {label:22s} best {min(times[name]):.3f} s   median {statistics.median(times[name]):.3f} s")
        ratio = statistics.median(times["prjmaint"]) / statistics.median(times["bare"])
        print(f"  PRJMAINT / bare DOSBox (medians): {ratio:.3f}   (goal: at most 1.05)")

        bare_median = statistics.median(times["bare"])
        one_per_command = dict(env, DOSRUN_ONE_PER_COMMAND="1")
        for count in BUILD_SIZES:
            builds = {"shared": [], "one": []}
            for _ in range(3):
                for name, run_env in (("shared", env), ("one", one_per_command)):
                    elapsed, run = timed([prjmaint, f"B{count}.MAK"], work, run_env)
                    if run.returncode != 0 or run.stdout.count(b"\r\n") != count:
                        sys.exit(f"the {count}-command build failed: {run.stdout!r} {run.stderr!r}")
                    builds[name].append(elapsed)
            shared, one = statistics.median(builds["shared"]), statistics.median(builds["one"])
            print(f"A {count}-command build through PRJMAINT: one DOSBox for the run: median {shared:.3f} s "
                  f"(best {min(builds['shared']):.3f} s); one DOSBox per command: median {one:.3f} s "
                  f"(best {min(builds['one']):.3f} s)")
            print(f"  one DOSBox / one per command: {shared / one:.3f}   (goal: at most 0.2); "
                  f"{(shared - bare_median) / count:.4f} s a command beyond one bare DOSBox run "
                  f"(goal: under 0.1)")
        # Lines for DOSBox's command processor through COMSPEC=dosrun, which
        # PRJMAINT runs in the same one DOSBox.
        with open(os.path.join(work, "A.TXT"), "wb") as f:
            f.write(b"a\r\n")
        with open(os.path.join(work, "C10.MAK"), "w", newline="") as f:
            f.write("T:\r\n" + "".join(f"  copy A.TXT C{i}.TXT >NUL\r\n" for i in range(10)))
        comspec = dict(env, COMSPEC=dosrun)
        lines = {"shared": [], "one": []}
        for _ in range(3):
            for name, run_env in (("shared", comspec), ("one", dict(comspec, DOSRUN_ONE_PER_COMMAND="1"))):
                elapsed, run = timed([prjmaint, "C10.MAK"], work, run_env)
                if run.returncode != 0 or not all(os.path.exists(os.path.join(work, f"C{i}.TXT")) for i in range(10)):
                    sys.exit(f"the COMSPEC=dosrun build failed: {run.stdout!r} {run.stderr!r}")
                lines[name].append(elapsed)
        shared, one = statistics.median(lines["shared"]), statistics.median(lines["one"])
        print(f"10 COPY lines through COMSPEC=dosrun: one DOSBox for the run: median {shared:.3f} s; "
              f"one DOSBox per command: median {one:.3f} s; ratio {shared / one:.3f}")
        if options.windows:
            windows_builds(os.path.abspath(options.windows), work, options.dosbox)
        return 0
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
