#!/usr/bin/env python3
"""PRJMAINT's macro expansion, two lines that cost time:
- many references before a long tail: a chain of 20 macros, each using the
  next twice (2^20 references, past the replacement limit, so the run ends
  with "expands too far"), in front of TAIL bytes of plain text on the same
  target line; the time should grow with the text, not with references
  times text;
- UNKNOWN references to a name that is neither a macro nor an environment
  variable (each is looked up in the environment, then left as it is).
Prints the best and median times of the runs of each.

usage: expansion.py [path/to/prjmaint] [--tail BYTES] [--unknown N] [--runs N]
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
    parser.add_argument("--unknown", type=int, default=1_000_000)
    parser.add_argument("--runs", type=int, default=3)
    args = parser.parse_args()
    program = os.path.abspath(args.program)
    chain = [f"M{i}=$(M{i + 1})$(M{i + 1})" for i in range(20)] + ["M20=x", "T: $(M0) " + "z" * args.tail]
    measure(program, f"tail {args.tail} bytes", chain, b"expands too far", args.runs)
    unknown = ["T:", "  rem " + "$(QB_BENCH_UNKNOWN)" * args.unknown]
    measure(program, f"{args.unknown} unknown references", unknown, b"QB_BENCH_UNKNOWN", args.runs)


def measure(program, title, lines, expected, runs):
    with tempfile.TemporaryDirectory() as directory:
        with open(os.path.join(directory, "EXPAND.MAK"), "w", newline="") as f:
            f.write("\r\n".join(lines) + "\r\n")
        times = []
        for _ in range(runs):
            start = time.perf_counter()
            run = subprocess.run([program, "/N", "EXPAND.MAK"], cwd=directory, stdout=subprocess.PIPE)
            times.append(time.perf_counter() - start)
            if expected not in run.stdout:
                raise SystemExit("unexpected output:\n" + run.stdout.decode("latin-1")[:2000])
    print(f"{title}: best {min(times):.3f} s, median {statistics.median(times):.3f} s")

if __name__ == "__main__":
    main()
