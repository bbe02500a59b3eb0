#!/usr/bin/env python3
"""PRJMAINT on a large up-to-date tree, timed side by side with GNU make -q.

Generates 5,000 targets with 10 dependents each: T0000.OBJ depends on its
own source S0000.BAS and on nine of 500 shared include files. Every target
is newer than its dependents, so nothing is due. The same graph is written
as a PRJMAINT description file (CR LF lines, a command block per target)
and as a GNU make Makefile (a first goal "all" over every target). Then
`prjmaint BENCH.MAK` and `make -q` run by turns; the best and median times
of each and their ratio are printed, and `make -q -r` (no built-in rules)
for comparison. The goal is PRJMAINT no slower than make -q.

usage: bench.py [path/to/prjmaint] [--targets N] [--runs N]
The default program is build/release/prjmaint/prjmaint; build it with
  cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release && cmake --build build/release
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
DEPENDENTS = 10
INCLUDES = 500
OLD = time.mktime((1991, 5, 14, 13, 7, 22, 0, 0, -1))
NEW = time.mktime((1992, 5, 14, 13, 7, 22, 0, 0, -1))


def generate(directory, targets):
    description, makefile = [], []
    names = [f"T{i:04d}.OBJ" for i in range(targets)]
    makefile.append("all: " + " ".join(names) + "\n")
    for i, target in enumerate(names):
        dependents = [f"S{i:04d}.BAS"] + [f"I{(i * 7 + k) % INCLUDES:03d}.BI" for k in range(DEPENDENTS - 1)]
        description.append(f"{target}: {' '.join(dependents)}\r\n  bc /o S{i:04d};\r\n\r\n")
        makefile.append(f"{target}: {' '.join(dependents)}\n\tbc /o S{i:04d}\n")
    with open(os.path.join(directory, "BENCH.MAK"), "w", newline="") as f:
        f.write("".join(description))
    with open(os.path.join(directory, "Makefile"), "w", newline="") as f:
        f.write("".join(makefile))
    files = [(f"S{i:04d}.BAS", OLD) for i in range(targets)]
    files += [(f"I{k:03d}.BI", OLD) for k in range(INCLUDES)]
    files += [(name, NEW) for name in names]
    for name, stamp in files:
        path = os.path.join(directory, name)
        with open(path, "wb"):
            pass
        os.utime(path, (stamp, stamp))
    return len(files)


def timed(command, directory, expect):
    start = time.perf_counter()
    run = subprocess.run(command, cwd=directory, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    elapsed = time.perf_counter() - start
    if run.returncode != expect:
        sys.exit(f"{command[0]} ended with {run.returncode}:\n{run.stdout.decode(errors='replace')[-2000:]}")
    return elapsed, run.stdout


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program", nargs="?", default=os.path.join(ROOT, "build/release/prjmaint/prjmaint"))
    parser.add_argument("--targets", type=int, default=5000)
    parser.add_argument("--runs", type=int, default=7)
    options = parser.parse_args()
    program = os.path.abspath(options.program)
    if not os.path.exists(program):
        sys.exit(f"no program at {program}; build it first (see --help)")
    make = shutil.which("make")
    if not make:
        sys.exit("GNU make is not installed")

    directory = tempfile.mkdtemp(prefix="prjmaint-bench-")
    try:
        count = generate(directory, options.targets)
        print(f"{options.targets} targets, {DEPENDENTS} dependents each, {count} files, all up to date")
        commands = {
            "prjmaint": ([program, "BENCH.MAK"], 0),
            "make -q": ([make, "-q"], 0),
            "make -q -r": ([make, "-q", "-r"], 0),
        }
        _, output = timed(commands["prjmaint"][0], directory, 0)
        if len(output.decode(errors="replace").splitlines()) != 3:
            sys.exit("prjmaint found something due:\n" + output.decode(errors="replace")[:2000])
        times = {name: [] for name in commands}
        for _ in range(options.runs):
            for name, (command, expect) in commands.items():
                times[name].append(timed(command, directory, expect)[0])
        for name, values in times.items():
            print(f"{name:12s} best {min(values) * 1000:8.1f} ms   median {statistics.median(values) * 1000:8.1f} ms")
        ratio = statistics.median(times["prjmaint"]) / statistics.median(times["make -q"])
        print(f"prjmaint / make -q (medians): {ratio:.2f}  (goal: at most 1.00)")
    finally:
        shutil.rmtree(directory, ignore_errors=True)


if __name__ == "__main__":
    main()
