#!/usr/bin/env python3
"""REJOIN on a large source, timed side by side with cp of the same file.

Generates a source of about 20 MiB (PROG.BAS) and a split file (PROG.SPL)
with a record for every literal and every comment, then runs `cp PROG.BAS`
and `rejoin PROG` by turns and prints the best and median times of each and
their ratio. The goal is rejoin within three times cp (medians); its peak
memory is printed too. "no recs" is rejoin on
the same source with an empty split file: the cost of its lines alone.
REJOIN syncs its output to the disk before it renames it into place, so "cp +
fsync" (the copy and an fsync of it, timed together) is the fairer anchor;
the CPU time (user + sys) of each run of rejoin is printed beside its elapsed
time, against cp's elapsed time.

Record numbers are 16-bit, so the source keeps to 32,767 logical lines: each
is a PRINT statement continued over several physical lines with a literal on
each and a comment at the end. The new texts alternate between longer and
shorter ones, so that comments are realigned on every line.

usage: bench.py [path/to/rejoin] [--size MiB] [--runs N]
The default program is build/release/rejoin/rejoin; build it with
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
WORDS = ["Customer", "invoice", "total", "amount", "Press any key", "Enter the name",
         "File not found", "Widget", "price", "quantity", "Thank you", "Good morning"]
PARTS_PER_LINE = 16
MAX_LINES = 32767


def generate(directory, size):
    source, split = [], []
    written = 0
    number = 0
    while written < size and number < MAX_LINES:
        number += 1
        parts = []
        for part in range(PARTS_PER_LINE):
            word = WORDS[(number + part) % len(WORDS)]
            literal = f"{word} {number}.{part}"
            lead = "PRINT " if part == 0 else "      "
            parts.append(f'{lead}"{literal}"; TAB({10 + part}); _')
            # Longer and shorter texts by turns: the line's length changes.
            new = literal.upper() + " (new)" if (number + part) % 2 else literal[:4]
            split.append(f'{number} "{new}"')
        parts.append(f'      X{number} * 2          \' line {number} of the listing')
        split.append(f"{number}: ' Zeile {number} der Liste")
        text = "\r\n".join(parts) + "\r\n"
        source.append(text)
        written += len(text)
    with open(os.path.join(directory, "PROG.BAS"), "w", newline="", encoding="latin-1") as f:
        f.write("".join(source))
    with open(os.path.join(directory, "PROG.SPL"), "w", newline="", encoding="latin-1") as f:
        f.write("".join(record + "\r\n" for record in split))
    return number, len(split)


def timed(command, cwd):
    return measured(command, cwd)[0]


def children_cpu():
    usage = resource.getrusage(resource.RUSAGE_CHILDREN)
    return usage.ru_utime + usage.ru_stime


def measured(command, cwd):
    """Elapsed and CPU seconds (user + sys) of one run of command."""
    cpu = children_cpu()
    start = time.perf_counter()
    subprocess.run(command, cwd=cwd, check=True, stdout=subprocess.DEVNULL)
    elapsed = time.perf_counter() - start
    return elapsed, children_cpu() - cpu


def copied_and_synced(source, target, cwd):
    """Seconds for cp of source to target and an fsync of the copy."""
    start = time.perf_counter()
    subprocess.run(["cp", source, target], cwd=cwd, check=True)
    descriptor = os.open(os.path.join(cwd, target), os.O_RDONLY)
    try:
        os.fsync(descriptor)
    finally:
        os.close(descriptor)
    return time.perf_counter() - start


def peak_memory(command, cwd):
    """Peak resident memory in MiB as GNU time reports it, or None."""
    if not os.path.exists("/usr/bin/time"):
        return None
    result = subprocess.run(["/usr/bin/time", "-f", "%M"] + command, cwd=cwd, stdout=subprocess.DEVNULL,
                            stderr=subprocess.PIPE, text=True)
    last = result.stderr.strip().splitlines()[-1:] or [""]
    return int(last[0]) / 1024 if last[0].isdigit() else None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program", nargs="?",
                        default=os.path.join(ROOT, "build", "release", "rejoin", "rejoin"))
    parser.add_argument("--size", type=float, default=20.0, help="source size in MiB")
    parser.add_argument("--runs", type=int, default=7)
    options = parser.parse_args()
    program = os.path.abspath(options.program)
    if not os.access(program, os.X_OK):
        sys.exit(f"no program at {program} (see the usage in {__file__})")

    work = tempfile.mkdtemp(prefix="rejoin-bench-")
    try:
        lines, records = generate(work, int(options.size * 1024 * 1024))
        source_bytes = os.path.getsize(os.path.join(work, "PROG.BAS"))
        split_bytes = os.path.getsize(os.path.join(work, "PROG.SPL"))
        # The same source with an empty split file: what reading and writing
        # the lines costs without any record.
        shutil.copyfile(os.path.join(work, "PROG.BAS"), os.path.join(work, "PLAIN.BAS"))
        open(os.path.join(work, "PLAIN.SPL"), "wb").close()
        copy_times, synced_times, rejoin_times, plain_times = [], [], [], []
        rejoin_cpu, plain_cpu = [], []
        for _ in range(options.runs):
            copy_times.append(timed(["cp", "PROG.BAS", "COPY.BAS"], work))
            synced_times.append(copied_and_synced("PROG.BAS", "SYNCED.BAS", work))
            elapsed, cpu = measured([program, "PROG"], work)
            rejoin_times.append(elapsed)
            rejoin_cpu.append(cpu)
            elapsed, cpu = measured([program, "PLAIN"], work)
            plain_times.append(elapsed)
            plain_cpu.append(cpu)
        merged_bytes = os.path.getsize(os.path.join(work, "PROG.TRN"))

        print(f"source   {source_bytes / 2**20:8.2f} MiB, {lines} logical lines")
        print(f"split    {split_bytes / 2**20:8.2f} MiB, {records} records")
        print(f"merged   {merged_bytes / 2**20:8.2f} MiB")
        print(f"runs     {options.runs}, best and median in ms")
        for name, times in (("cp", copy_times), ("rejoin", rejoin_times),
                            ("no recs", plain_times)):
            print(f"{name:8} {min(times) * 1000:8.1f} {statistics.median(times) * 1000:8.1f}")
        print(f"{'cp+fsync':8} {min(synced_times) * 1000:8.1f} {statistics.median(synced_times) * 1000:8.1f}")
        copy = statistics.median(copy_times)
        for name, times, cpu in (("rejoin", rejoin_times, rejoin_cpu), ("no recs", plain_times, plain_cpu)):
            print(f"{name:8} {statistics.median(times) * 1000:8.1f} elapsed, {statistics.median(cpu) * 1000:.1f} CPU "
                  f"(user + sys, medians); CPU / cp {statistics.median(cpu) / copy:.2f}")
        ratio = statistics.median(rejoin_times) / copy
        print(f"rejoin / cp (medians)  {ratio:.2f}  (goal: at most 3)")
        synced = statistics.median(rejoin_times) / statistics.median(synced_times)
        print(f"rejoin / cp + fsync (medians)  {synced:.2f}")
        peak = peak_memory([program, "PROG"], work)
        if peak is not None:
            print(f"rejoin peak memory  {peak:.1f} MiB")
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
