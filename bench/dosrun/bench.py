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
The same for the Windows programs under Wine: wine_bench.py.

usage: bench.py [--bin BUILD_DIR] [--runs N] [--dosbox PATH]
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


def by_turns(args, work, env, ok, what, rounds=3):
    """The times of the command with one DOSBox for the run ("shared") and
    with one per command ("one"), taken by turns; the bench ends when a run
    is not ok."""
    times = {"shared": [], "one": []}
    for _ in range(rounds):
        for name, run_env in (("shared", env), ("one", dict(env, DOSRUN_ONE_PER_COMMAND="1"))):
            elapsed, run = timed(args, work, run_env)
            if not ok(run):
                sys.exit(f"{what} failed: {run.stdout!r} {run.stderr!r}")
            times[name].append(elapsed)
    return times


def write_builds(work):
    """ONE.MAK, one DOS command, and the builds B10.MAK and B30.MAK."""
    with open(os.path.join(work, "ONE.MAK"), "w", newline="") as f:
        f.write("T:\r\n  TAILEXIT 0 one command\r\n")
    for count in BUILD_SIZES:
        with open(os.path.join(work, f"B{count}.MAK"), "w", newline="") as f:
            f.write("T:\r\n" + "".join(f"  TAILEXIT 0 command {i}\r\n" for i in range(1, count + 1)))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bin", default=os.path.join(ROOT, "build", "release"))
    parser.add_argument("--runs", type=int, default=9)
    parser.add_argument("--dosbox", default=shutil.which("dosbox") or "")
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
        write_builds(work)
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
        for count in BUILD_SIZES:
            builds = by_turns([prjmaint, f"B{count}.MAK"], work, env,
                              lambda run: run.returncode == 0 and run.stdout.count(b"\r\n") == count,
                              f"the {count}-command build")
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
        lines = by_turns([prjmaint, "C10.MAK"], work, dict(env, COMSPEC=dosrun),
                         lambda run: run.returncode == 0 and
                         all(os.path.exists(os.path.join(work, f"C{i}.TXT")) for i in range(10)),
                         "the COMSPEC=dosrun build")
        shared, one = statistics.median(lines["shared"]), statistics.median(lines["one"])
        print(f"10 COPY lines through COMSPEC=dosrun: one DOSBox for the run: median {shared:.3f} s; "
              f"one DOSBox per command: median {one:.3f} s; ratio {shared / one:.3f}")
        return 0
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
