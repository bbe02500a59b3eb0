#!/usr/bin/env python3
"""NUMSHEAR over a large program: time and system calls per module pass.

Generates 200 modules of 2,000 lines each (every 13th line numbered, half
of those numbers referenced nowhere) and an object database of 100,000
symbols: per module 150 line labels, 13 symbols of kinds 1 to 3 and 337 of
kinds 5 and 6, the records in the order of definition, the list sorted by
kind as a cross-reference tool writes it. The header's entry count is 16
bits, so the list is read up to its 32,767th entry at most; the kinds below
5 fill 32,600 of them. So every one of the 200 passes reads 32,601 list
entries and their records.

Each run starts from fresh copies of the modules (every one of them is
rewritten and gets a backup). Prints the best and median wall time, the
time per module pass, and, when strace is installed, the number of system
calls per module pass (and how many of them read the database), counted
over one more run.

  --shuffle   store the records in random order instead, so that the list
              visits them at random positions of the file

usage: bench.py [path/to/numshear] [--runs N] [--modules N] [--shuffle]
The default program is build/release/numshear/numshear; build it with
  cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release && cmake --build build/release
"""
import argparse
import os
import random
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "tests", "fixtures"))
import make_odb  # noqa: E402

LINES = 2000
LABEL_EVERY = 13
LABELS = 150          # per module
LOW_KINDS = 13        # kinds 1 to 3, per module
HIGH_KINDS = 337      # kinds 5 and 6, per module
MAX_ENTRIES = 32767


def module_name(m):
    return f"MOD{m:03d}.BAS"


def generate(directory, modules, shuffle):
    db = make_odb.Database()
    symbols = []  # (kind, module, line or index, name, count)
    for m in range(1, modules + 1):
        lines = []
        for n in range(1, LINES + 1):
            if n % LABEL_EVERY == 0 and n // LABEL_EVERY <= LABELS:
                label = n // LABEL_EVERY * 100
                lines.append(f"{label} PRINT \"line {n} of module {m}\"; X{n % 97}")
            else:
                lines.append(f"    IF A{n % 11} > {n} THEN GOSUB {(n // LABEL_EVERY + 1) * 100}: B = B + {n}")
        with open(os.path.join(directory, module_name(m)), "w", newline="", encoding="latin-1") as f:
            f.write("".join(line + "\r\n" for line in lines))
        db.modules.append(module_name(m).encode())
        for i in range(LOW_KINDS + HIGH_KINDS + LABELS):
            if i < LABELS:
                label = (i + 1) * 100
                # Half of the labels are referenced (count 2), half are not.
                symbols.append((4, m, i, str(label), 1 if i % 2 else 2))
            elif i < LABELS + LOW_KINDS:
                symbols.append((1 + i % 3, m, i, f"V{i}M{m}", 3))
            else:
                symbols.append((5 + i % 2, m, i, f"P{i}M{m}", 1))
    # Records in the order of definition (module by module), or at random.
    stored = list(range(len(symbols)))
    if shuffle:
        random.Random(5).shuffle(stored)
    for index in stored:
        kind, m, _, name, count = symbols[index]
        db.add_symbol(name.encode(), kind, m, count)
    number_of = {index: position + 1 for position, index in enumerate(stored)}
    order = sorted(range(len(symbols)), key=lambda s: (symbols[s][0], symbols[s][1], symbols[s][2]))
    db.order = [number_of[s] for s in order]
    db.overrides["EntryCount"] = min(len(db.order), MAX_ENTRIES)
    with open(os.path.join(directory, "PROG.ODB"), "wb") as f:
        f.write(db.to_bytes())
    return len(symbols)


def fresh(pristine, work, modules):
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    for name in ["PROG.ODB"] + [module_name(m) for m in range(1, modules + 1)]:
        shutil.copyfile(os.path.join(pristine, name), os.path.join(work, name))


def run(program, work, wrapper=()):
    start = time.perf_counter()
    result = subprocess.run(list(wrapper) + [program, "PROG"], cwd=work, stdin=subprocess.DEVNULL,
                            capture_output=True)
    elapsed = time.perf_counter() - start
    if result.returncode != 0:
        sys.exit(f"numshear failed ({result.returncode}):\n{result.stdout.decode()}{result.stderr.decode()}")
    return elapsed, result


def count_calls(program, work):
    strace = shutil.which("strace")
    if strace is None:
        return None
    summary = os.path.join(work, "..", "strace.txt")
    traced = subprocess.run([strace, "-c", "-o", summary, program, "PROG"], cwd=work,
                            stdin=subprocess.DEVNULL, capture_output=True)
    if traced.returncode != 0 or not os.path.exists(summary):
        return {}
    calls = {}
    with open(summary) as f:
        for line in f:
            fields = line.split()
            # % time, seconds, usecs/call, calls, [errors,] name
            if len(fields) >= 5 and re.fullmatch(r"[0-9.]+", fields[0]):
                calls[fields[-1]] = int(fields[3])
    return calls


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program", nargs="?", default=os.path.join(ROOT, "build/release/numshear/numshear"))
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--modules", type=int, default=200)
    parser.add_argument("--shuffle", action="store_true")
    options = parser.parse_args()
    if not os.path.exists(options.program):
        sys.exit(f"no program at {options.program}")

    top = tempfile.mkdtemp(prefix="numshear-bench-")
    try:
        pristine = os.path.join(top, "pristine")
        work = os.path.join(top, "work")
        os.makedirs(pristine)
        symbols = generate(pristine, options.modules, options.shuffle)
        size = os.path.getsize(os.path.join(pristine, "PROG.ODB"))
        print(f"{options.modules} modules of {LINES} lines, {symbols} symbols, database {size / 1e6:.1f} MB"
              + (", records in random order" if options.shuffle else ""))

        times = []
        for _ in range(options.runs):
            fresh(pristine, work, options.modules)
            elapsed, result = run(options.program, work)
            times.append(elapsed)
        # The last run must have rewritten every module.
        backups = sum(1 for name in os.listdir(work) if name.endswith(".BAK"))
        if backups != options.modules:
            sys.exit(f"expected {options.modules} backups, found {backups}")
        best, median = min(times), statistics.median(times)
        print(f"time: best {best:.3f} s, median {median:.3f} s over {options.runs} runs; "
              f"{best / options.modules * 1000:.2f} ms per module pass")

        fresh(pristine, work, options.modules)
        calls = count_calls(options.program, work)
        if calls is None:
            print("system calls: strace is not installed, not counted")
        elif not calls:
            print("system calls: strace could not trace the program here, not counted")
        else:
            total = calls.get("total", 0)
            reads = calls.get("pread64", 0) + calls.get("read", 0)
            print(f"system calls: {total / options.modules:.1f} per module pass "
                  f"({total} in all; reads {reads}, of which pread64 {calls.get('pread64', 0)})")
    finally:
        shutil.rmtree(top, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
