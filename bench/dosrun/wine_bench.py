#!/usr/bin/env python3
"""The cost of a DOS command through the Windows programs under Wine.

Prints, for one DOS command (TAILEXIT.COM), the best and median wall time of
prjmaint.exe and dosrun.exe run under Wine, DOSBox being the host's own
started through the test helper dosbox-wine-launcher.exe, against a bare
DOSBox run by hand, and the ratio of the medians; then a 10-command and a
30-command build through prjmaint.exe with one DOSBox for the run against
one per command, and what each command after the first costs. Wine's
server is kept up for the runs, as in a session of work under Wine
(otherwise each Windows program pays its start, about 2 s).

usage: wine_bench.py [--bin WINDOWS_BUILD_DIR] [--runs N] [--dosbox PATH]
WINDOWS_BUILD_DIR is build/windows by default (scripts/test-windows.sh
makes it, with its Wine prefix and the helpers).
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

from bench import BUILD_SIZES, ROOT, SETTINGS, by_turns, timed, write_builds


def windows_name(path):
    return "Z:" + path.replace("/", "\\")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bin", default=os.path.join(ROOT, "build", "windows"))
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--dosbox", default=shutil.which("dosbox") or "")
    options = parser.parse_args()
    build = os.path.abspath(options.bin)
    prjmaint = os.path.join(build, "prjmaint", "prjmaint.exe")
    dosrun = os.path.join(build, "dosrun", "dosrun.exe")
    launcher = os.path.join(build, "tests", "helpers", "dosbox-wine-launcher.exe")
    program = os.path.join(build, "tests", "helpers", "TAILEXIT.COM")
    wine = shutil.which("wine")
    for needed in (prjmaint, dosrun, launcher, program, options.dosbox, wine):
        if not needed or not os.path.exists(needed):
            sys.exit(f"missing: {needed or 'dosbox or wine'}")

    work = tempfile.mkdtemp(prefix="dosrun-wine-bench-")
    try:
        shutil.copy(program, work)
        home = os.path.join(work, "home")
        os.makedirs(home)
        with open(os.path.join(work, "bare.conf"), "w") as f:
            f.write(SETTINGS)
        write_builds(work)
        env = dict(os.environ, WINEDEBUG="-all", WINEPREFIX=os.path.join(build, "wineprefix"),
                   DOSBOX=windows_name(launcher), QB_HOST_DOSBOX=options.dosbox)
        bare_env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy", HOME=home)
        bare = [options.dosbox, "-conf", "bare.conf", "-c", f"mount c \"{work}\"", "-c", "c:",
                "-c", "TAILEXIT 0 one command >OUT.TXT", "-c", "exit"]
        # Wine's server stays up between the runs, as in a session of work
        # (otherwise each run would pay for starting it).
        wineserver = shutil.which("wineserver") or "wineserver"
        subprocess.run([wineserver, "-p"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        subprocess.run([wine, dosrun, "TAILEXIT", "0"], cwd=work, env=env, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)
        times = {"bare": [], "prjmaint": [], "dosrun": []}
        for _ in range(options.runs):
            for name, args, run_env in (("bare", bare, bare_env), ("prjmaint", [wine, prjmaint, "ONE.MAK"], env),
                                        ("dosrun", [wine, dosrun, "TAILEXIT", "0", "one", "command"], env)):
                elapsed, run = timed(args, work, run_env)
                if run.returncode != 0:
                    sys.exit(f"{name} failed ({run.returncode}): {run.stdout!r} {run.stderr!r}")
                times[name].append(elapsed)
        print(f"One DOS command under Wine, {options.runs} runs each, by turns ({options.dosbox}):")
        for name, label in (("bare", "bare DOSBox by hand"), ("prjmaint", "prjmaint.exe"),
                            ("dosrun", "dosrun.exe alone")):
            print(f"  {label:22s} best {min(times[name]):.3f} s   median {statistics.median(times[name]):.3f} s")
        ratio = statistics.median(times["prjmaint"]) / statistics.median(times["bare"])
        print(f"  prjmaint.exe under Wine / bare DOSBox (medians): {ratio:.3f}")
        single = statistics.median(times["prjmaint"])
        for count in BUILD_SIZES:
            builds = by_turns([wine, prjmaint, f"B{count}.MAK"], work, env,
                              lambda run: run.returncode == 0 and run.stdout.count(b"\n 0 command ") == count,
                              f"the {count}-command build under Wine")
            shared, one = statistics.median(builds["shared"]), statistics.median(builds["one"])
            print(f"A {count}-command build through prjmaint.exe: one DOSBox for the run: median {shared:.3f} s; "
                  f"one per command: median {one:.3f} s; ratio {shared / one:.3f} (goal: at most 0.2); "
                  f"{(shared - single) / (count - 1):.4f} s for each command after the first (goal: under 0.1)")
        subprocess.run([wineserver, "-k"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return 0
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
