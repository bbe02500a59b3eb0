#!/usr/bin/env python3
"""BASSPLIT timed side by side with cp of the same bytes, in one run.

1. The 20 MiB source of REJOIN's benchmark (bench/rejoin/bench.py makes
   it: 32,767 logical lines, each a PRINT continued over 17 physical lines
   with 16 literals and a comment): `cp PROG.BAS` and `bassplit PROG` by
   turns; best and median times and their ratio. The split file is then
   merged back with rejoin and compared with the source.
2. The whole corpus (../shared/corpus, skipped when absent): every source
   copied with cp, and split with bassplit, one process a file; the total
   of each and their ratio.

The goal is bassplit within five times cp. Besides the time on the clock
each row shows the processor time (user and system): the split file is
synced to the disk before it takes its name, and waiting for the disk is
on the clock only.

usage: bench.py [path/to/bassplit] [--rejoin path] [--size MiB] [--runs N]
The default programs are those of build/release; build them with
  cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release && cmake --build build/release
"""
import argparse
import os
import resource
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


def processor_seconds():
    usage = resource.getrusage(resource.RUSAGE_CHILDREN)
    return usage.ru_utime + usage.ru_stime


class Clock:
    """Clock and processor time of the child processes run while it is open."""

    def __enter__(self):
        self.start, self.cpu = time.perf_counter(), processor_seconds()
        return self

    def __exit__(self, *_):
        self.seconds = time.perf_counter() - self.start
        self.processor = processor_seconds() - self.cpu


def timed(command, cwd):
    with Clock() as clock:
        subprocess.run(command, cwd=cwd, check=True, stdout=subprocess.DEVNULL)
    return clock


def print_times(copy_times, split_times):
    print("         clock best   median   processor best   median  (ms)")
    for name, times in (("cp", copy_times), ("bassplit", split_times)):
        clock = [t.seconds * 1000 for t in times]
        cpu = [t.processor * 1000 for t in times]
        print(f"{name:8} {min(clock):10.1f} {statistics.median(clock):8.1f}"
              f" {min(cpu):16.1f} {statistics.median(cpu):8.1f}")
    best = min(t.seconds for t in split_times) / min(t.seconds for t in copy_times)
    cpu = min(t.processor for t in split_times) / max(min(t.processor for t in copy_times), 1e-3)
    print(f"bassplit / cp (best)  clock {best:.2f}, processor {cpu:.2f}  (goal: at most 5)")


def remove_if_there(path):
    if os.path.exists(path):
        os.remove(path)


def large_source(program, rejoin, size, runs):
    work = tempfile.mkdtemp(prefix="bassplit-bench-")
    try:
        lines, _ = rejoin_bench.generate(work, size)
        os.remove(os.path.join(work, "PROG.SPL"))
        source = os.path.join(work, "PROG.BAS")
        copy_times, split_times = [], []
        for _ in range(runs):
            copy_times.append(timed(["cp", "PROG.BAS", "COPY.BAS"], work))
            # A split file already there with the same bytes is left alone:
            # each run writes it anew.
            remove_if_there(os.path.join(work, "PROG.SPL"))
            split_times.append(timed([program, "PROG"], work))
        split_bytes = os.path.getsize(os.path.join(work, "PROG.SPL"))
        with open(os.path.join(work, "PROG.SPL"), "rb") as f:
            records = sum(1 for _ in f)
        back = "not checked (no rejoin)"
        if rejoin:
            subprocess.run([rejoin, "PROG"], cwd=work, check=True, stdout=subprocess.DEVNULL)
            with open(source, "rb") as a, open(os.path.join(work, "PROG.TRN"), "rb") as b:
                back = "byte for byte" if a.read() == b.read() else "DIFFERENT"
        print(f"source   {os.path.getsize(source) / 2**20:8.2f} MiB, {lines} logical lines")
        print(f"split    {split_bytes / 2**20:8.2f} MiB, {records} records; rejoin gives the source back {back}")
        print(f"runs     {runs}")
        print_times(copy_times, split_times)
    finally:
        shutil.rmtree(work, ignore_errors=True)


def corpus(program, runs):
    sources = []
    for base, _, files in os.walk(CORPUS):
        sources += [os.path.join(base, f) for f in sorted(files) if f.upper().endswith(".BAS")]
    if not sources:
        print(f"corpus   not found at {CORPUS}: skipped")
        return
    work = tempfile.mkdtemp(prefix="bassplit-corpus-")
    try:
        for number, path in enumerate(sources):
            shutil.copyfile(path, os.path.join(work, f"S{number}.BAS"))
        total = sum(os.path.getsize(p) for p in sources)
        copy_times, split_times = [], []
        for _ in range(runs):
            with Clock() as clock:
                for number in range(len(sources)):
                    subprocess.run(["cp", f"S{number}.BAS", f"C{number}.BAS"], cwd=work, check=True)
            copy_times.append(clock)
            for number in range(len(sources)):
                remove_if_there(os.path.join(work, f"S{number}.SPL"))
            with Clock() as clock:
                for number in range(len(sources)):
                    subprocess.run([program, f"S{number}"], cwd=work, check=True, stdout=subprocess.DEVNULL)
            split_times.append(clock)
        print(f"corpus   {len(sources)} sources, {total / 2**20:.2f} MiB, one process a file")
        print_times(copy_times, split_times)
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program", nargs="?",
                        default=os.path.join(ROOT, "build", "release", "bassplit", "bassplit"))
    parser.add_argument("--rejoin", default=os.path.join(ROOT, "build", "release", "rejoin", "rejoin"))
    parser.add_argument("--size", type=float, default=20.0, help="source size in MiB")
    parser.add_argument("--runs", type=int, default=7)
    options = parser.parse_args()
    program = os.path.abspath(options.program)
    if not os.access(program, os.X_OK):
        sys.exit(f"no program at {program} (see the usage in {__file__})")
    rejoin = os.path.abspath(options.rejoin) if os.access(options.rejoin, os.X_OK) else None
    large_source(program, rejoin, int(options.size * 1024 * 1024), options.runs)
    corpus(program, max(1, options.runs // 2))


if __name__ == "__main__":
    main()
