#!/usr/bin/env python3
"""PRJMAINT's macro expansion on a line with many references before a long
tail: a chain of 20 macros, each using the next twice (2^20 references, past
the replacement limit, so the run ends with "expands too far"), in front of
TAIL bytes of plain text on the same target line. Prints the best and median
times of the runs; the time should grow with the text, not with references
times text.

usage: expansion.py [path/to/prjmaint] [--tail BYTES] [--runs N]
The default program is build/release/prjmaint/prjmaint; build it with
  cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release && cmake --build build/release
"""
import argparse
import os
import statistics
import subprocess
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program", nargs="?", default=os.path.join(ROOT, "build/release/prjmaint/prjmaint"))
    parser.add_argument("--tail", type=int, default=4_000_000)
    parser.add_argument("--runs", type=int, default=3)
    args = parser.parse_args()
    program = os.path.abspath(args.program)
    with tempfile.TemporaryDirectory() as directory:
        lines = [f"M{i}=$(M{i + 1})$(M{i + 1})" for i in range(20)] + ["M20=x", "T: $(M0) " + "z" * args.tail]
        with open(os.path.join(directory, "EXPAND.MAK"), "w", newline="") as f:
            f.write("\r\n".join(lines) + "\r\n")
        times = []
        for _ in range(args.runs):
            start = time.perf_counter()
            run = subprocess.run([program, "EXPAND.MAK"], cwd=directory, stdout=subprocess.PIPE)
            times.append(time.perf_counter() - start)
            if b"expands too far" not in run.stdout:
                raise SystemExit("unexpected output:\n" + run.stdout.decode("latin-1"))
    print(f"tail {args.tail} bytes: best {min(times):.3f} s, median {statistics.median(times):.3f} s")


if __name__ == "__main__":
    main()
