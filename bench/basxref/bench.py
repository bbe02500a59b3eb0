#!/usr/bin/env python3
"""BASXREF timed side by side with cp of the same bytes, in one run.

Four inputs:
  rejoin    the 20 MiB source of REJOIN's benchmark (bench/rejoin/bench.py
            makes it): continued PRINT lines full of literals and comments
  numbered  about 20 MiB of numbered lines, each with a GOTO, a GOSUB or a
            THEN to another line, so that every line is a label to count
  repeated  about 20 MiB of the same 3,000 numbered lines over and over:
            every label defined again and again
  corpus    every source of ../shared/corpus as the modules of one program
            (named in a module list), against one cp of all of them
Each is run by turns with its cp; the best and median times are printed and
the ratios of the best and of the median times, and basxref's peak memory
(resident) per source byte. The goal is basxref within five times cp and
under 2 bytes of memory per source byte. basxref also syncs the database to
the disk before it takes its name (as every output of the suite is
replaced); cp does not.

Then numbered and repeated at the size and at four times the size, one run
each: time per MiB and memory per source byte, which stay about the same
when both grow linearly with the source.

usage: bench.py [path/to/basxref] [--size MiB] [--runs N]
The default program is build/release/basxref/basxref; build it with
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
CORPUS = os.path.join(os.path.dirname(ROOT), "shared", "corpus")
sys.path.insert(0, os.path.join(ROOT, "bench", "rejoin"))
import bench as rejoin_bench  # noqa: E402
sys.path.insert(0, os.path.join(ROOT, "tests", "fixtures"))
from basxref_sources import numbered, repeated  # noqa: E402


def generated(kind, path, size):
    """Makes a source in a process of its own, so that this one stays small:
    a program started from here counts the memory of the process it was
    forked from into its peak."""
    result = subprocess.run([sys.executable, os.path.abspath(__file__), "--generate", kind, path, str(size)],
                            check=True, capture_output=True, text=True)
    return int(result.stdout or 0)


def peak(command, cwd):
    """Elapsed seconds and peak resident bytes of one run of basxref, which
    ends with exit 1 when the labels are more than NUMSHEAR reads."""
    start = time.perf_counter()
    process = subprocess.Popen(command, cwd=cwd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(process.pid, 0)
    elapsed = time.perf_counter() - start
    process.returncode = os.waitstatus_to_exitcode(status)
    if process.returncode not in (0, 1):
        sys.exit(f"{' '.join(command)} ended with {process.returncode}")
    return elapsed, usage.ru_maxrss * 1024


def compare(name, work, copy_command, program_command, runs, bytes_):
    copies, programs, peaks = [], [], []
    for _ in range(runs):
        copies.append(rejoin_bench.timed(copy_command, work))
        elapsed, resident = peak(program_command, work)
        programs.append(elapsed)
        peaks.append(resident)
    print(f"{name:9} {bytes_ / 2**20:7.2f} MiB   cp {min(copies) * 1000:7.1f} {statistics.median(copies) * 1000:7.1f}"
          f"   basxref {min(programs) * 1000:7.1f} {statistics.median(programs) * 1000:7.1f}"
          f"   ratio best {min(programs) / min(copies):5.2f}"
          f" median {statistics.median(programs) / statistics.median(copies):5.2f}"
          f"   peak {max(peaks) / 2**20:7.1f} MiB, {max(peaks) / bytes_:4.2f} bytes/byte")


def scaling(work, program, size):
    print("growth: one run each; ms per MiB of source and peak memory per source byte")
    for name in ("numbered", "repeated"):
        for factor in (1, 4):
            source = os.path.join(work, "GROWTH.BAS")
            generated(name, source, size * factor)
            bytes_ = os.path.getsize(source)
            elapsed, resident = peak([program, "GROWTH"], work)
            print(f"{name:9} {bytes_ / 2**20:7.2f} MiB   {elapsed * 1000 / (bytes_ / 2**20):7.1f} ms/MiB"
                  f"   peak {resident / 2**20:7.1f} MiB, {resident / bytes_:4.2f} bytes/byte")
            os.remove(source)


def main():
    if sys.argv[1:2] == ["--generate"]:
        kind, path, size = sys.argv[2], sys.argv[3], int(sys.argv[4])
        if kind == "rejoin":
            rejoin_bench.generate(path, size)
        elif kind == "numbered":
            print(numbered(path, size))
        else:
            repeated(path, size)
        return
    parser = argparse.ArgumentParser()
    parser.add_argument("program", nargs="?",
                        default=os.path.join(ROOT, "build", "release", "basxref", "basxref"))
    parser.add_argument("--size", type=float, default=20.0, help="generated sources in MiB")
    parser.add_argument("--runs", type=int, default=7)
    options = parser.parse_args()
    program = os.path.abspath(options.program)
    if not os.access(program, os.X_OK):
        sys.exit(f"no program at {program} (see the usage in {__file__})")

    work = tempfile.mkdtemp(prefix="basxref-bench-")
    try:
        size = int(options.size * 1024 * 1024)
        generated("rejoin", work, size)
        lines = generated("numbered", os.path.join(work, "NUMBERED.BAS"), size)
        print(f"runs {options.runs}; best and median in ms; numbered source: {lines} labels")
        compare("rejoin", work, ["cp", "PROG.BAS", "COPY.BAS"], [program, "PROG"], options.runs,
                os.path.getsize(os.path.join(work, "PROG.BAS")))
        compare("numbered", work, ["cp", "NUMBERED.BAS", "COPY.BAS"], [program, "NUMBERED"], options.runs,
                os.path.getsize(os.path.join(work, "NUMBERED.BAS")))
        generated("repeated", os.path.join(work, "REPEATED.BAS"), size)
        compare("repeated", work, ["cp", "REPEATED.BAS", "COPY.BAS"], [program, "REPEATED"], options.runs,
                os.path.getsize(os.path.join(work, "REPEATED.BAS")))
        if os.path.isdir(CORPUS):
            modules = os.path.join(work, "corpus")
            os.makedirs(os.path.join(modules, "copy"))
            names = []
            total = 0
            for base, _, files in sorted(os.walk(CORPUS)):
                for name in sorted(files):
                    if name.upper().endswith(".BAS"):
                        names.append(f"M{len(names) + 1:03}.BAS")
                        shutil.copyfile(os.path.join(base, name), os.path.join(modules, names[-1]))
                        total += os.path.getsize(os.path.join(base, name))
            with open(os.path.join(modules, "ALL.MAK"), "w", newline="") as f:
                f.write("".join(name + "\r\n" for name in names))
            compare("corpus", modules, ["cp"] + names + ["copy"], [program, "@ALL"], options.runs, total)
        else:
            print(f"corpus   not found at {CORPUS}")
        scaling(work, program, size)
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
