#!/usr/bin/env python3
"""LITMOVER on a generated 50 MiB QuickBASIC source, timed beside sed and cp.

Writes, in a temporary directory, sources of the same shape (about a million
qualifying literal occurrences in 50 MiB of lines with code, comments, short
literals and excluded statements) that differ only in how many distinct
literals they use, and prints:

  - LITMOVER and `sed -e 's/"/"/g'` on the same file (8,191 distinct literals),
    best of several runs, and their ratio; `cp` of the same file, and the
    ratio of LITMOVER to it;
  - LITMOVER's time per occurrence with 100 and with 8,191 distinct literals;
  - LITMOVER, `cp` and `cp` + fsync of the copy run by turns, the median of
    each, the ratios of LITMOVER to both anchors, and LITMOVER's CPU time
    (user + system) beside its elapsed time. LITMOVER writes its outputs
    through the disk (new file, fsync, rename), so cp + fsync is the anchor
    of the same work; plain cp leaves its copy in the page cache.

Usage: run_bench.py [--litmover PATH] [--mib 50] [--runs 3] [--keep DIR]
"""
import argparse
import os
import random
import resource
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))


def find_litmover():
    for build in ("build/release", "build/test", "build"):
        path = os.path.join(ROOT, build, "litmover", "litmover")
        if os.path.exists(path):
            return path
    return shutil.which("litmover")


def generate(path, size, distinct, seed=1991):
    """A source of `size` bytes; returns the number of qualifying occurrences.

    The literals are 5 characters long, so that 8,191 of them still fit the
    64K code segment (41 + 8,191 * 6 bytes)."""
    rng = random.Random(seed)
    literals = ["K%04d" % n for n in range(distinct)]
    shapes = [
        '    PRINT #1, "{a}"; TAB(12); Total(I%, J%) + 17',
        '    Caption$ = "{a}" + Name$(I%): CALL Show(Caption$)',
        '    IF Key$ = "Q" THEN PRINT "{a}": EXIT DO  \' leave the loop',
        '    LOCATE 12, 5: PRINT "{a}"; Amount#; "{b}"',
        '    Message$ = "{a}"  \' shown on "status" line 25',
    ]
    fillers = [
        "' ---- totals for the month, see \"REPORT.DOC\" ----",
        "    Total(I%, J%) = Total(I%, J%) + Amount# * Rate#",
        '    CONST Heading$ = "Monthly totals, all accounts"',
        '    DATA "January", 31, "February", 28, "March", 31',
        '    INPUT "Account number"; Account$',
    ]
    occurrences = 0
    written = 0
    chunk = []
    with open(path, "wb") as out:
        while written < size:
            if rng.random() < 0.12:
                line = fillers[rng.randrange(len(fillers))]
            else:
                shape = shapes[rng.randrange(len(shapes))]
                a = literals[rng.randrange(distinct)]
                b = literals[rng.randrange(distinct)]
                line = shape.format(a=a, b=b)
                occurrences += 2 if "{b}" in shape else 1
            data = line.encode() + b"\r\n"
            chunk.append(data)
            written += len(data)
            if len(chunk) >= 10000:
                out.write(b"".join(chunk))
                chunk = []
        out.write(b"".join(chunk))
    return occurrences


def best_time(command, runs, cwd, stdout=subprocess.DEVNULL):
    best = None
    for _ in range(runs):
        start = time.perf_counter()
        subprocess.run(command, cwd=cwd, stdin=subprocess.DEVNULL, stdout=stdout,
                       stderr=subprocess.DEVNULL, check=False)
        elapsed = time.perf_counter() - start
        best = elapsed if best is None else min(best, elapsed)
    return best


def timed_run(command, cwd, after=None):
    """Elapsed seconds (including after(), if given) and the CPU seconds
    (user + system) of the child."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.perf_counter()
    subprocess.run(command, cwd=cwd, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL, check=False)
    if after is not None:
        after()
    elapsed = time.perf_counter() - start
    usage = resource.getrusage(resource.RUSAGE_CHILDREN)
    cpu = (usage.ru_utime - before.ru_utime) + (usage.ru_stime - before.ru_stime)
    return elapsed, cpu


def fsync_file(path):
    descriptor = os.open(path, os.O_RDONLY)
    try:
        os.fsync(descriptor)
    finally:
        os.close(descriptor)


def side_by_side(litmover, work, name, runs):
    """LITMOVER, cp and cp + fsync by turns; per command the lists of
    elapsed and CPU seconds."""
    copy = os.path.join(work, "CP.OUT")
    commands = {
        "litmover": ([litmover, "%s,,,,,8191;" % name], None),
        "cp": (["cp", os.path.join(work, name), copy], None),
        "cp + fsync": (["cp", os.path.join(work, name), copy], lambda: fsync_file(copy)),
    }
    results = {label: ([], []) for label in commands}
    for _ in range(runs):
        for label, (command, after) in commands.items():
            # Each copy is a new file, as LITMOVER's outputs are.
            if os.path.exists(copy):
                os.remove(copy)
            elapsed, cpu = timed_run(command, work, after)
            results[label][0].append(elapsed)
            results[label][1].append(cpu)
    return results


def time_litmover(litmover, work, name, runs):
    # The report goes to standard output; the three files next to the source.
    return best_time([litmover, "%s,,,,,8191;" % name], runs, work)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--litmover", default=find_litmover())
    parser.add_argument("--mib", type=float, default=50)
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--keep", help="directory for the generated files (kept)")
    options = parser.parse_args()
    if not options.litmover or not os.path.exists(options.litmover):
        sys.exit("litmover not found; build it or pass --litmover PATH")

    work = options.keep or tempfile.mkdtemp(prefix="litmover-bench-")
    os.makedirs(work, exist_ok=True)
    size = int(options.mib * 1024 * 1024)
    try:
        figures = {}
        for distinct in (8191, 100):
            name = "BENCH%d.BAS" % distinct
            occurrences = generate(os.path.join(work, name), size, distinct)
            seconds = time_litmover(options.litmover, work, name, options.runs)
            figures[distinct] = (occurrences, seconds)

        source = os.path.join(work, "BENCH8191.BAS")
        with open(os.path.join(work, "SED.OUT"), "wb") as sink:
            sed = best_time(["sed", "-e", 's/"/"/g', source], options.runs, work, stdout=sink)
        cp = best_time(["cp", source, os.path.join(work, "CP.OUT")], options.runs, work)

        occurrences, lit = figures[8191]
        print("LITMOVER benchmark: %.0f MiB source, best of %d runs" % (options.mib, options.runs))
        print("  occurrences of qualifying literals: %d" % occurrences)
        print("  litmover (8191 distinct)       %8.3f s   %6.1f MiB/s" % (lit, options.mib / lit))
        print("  sed -e 's/\"/\"/g' (same file)  %8.3f s   %6.1f MiB/s" % (sed, options.mib / sed))
        print("  cp (same file)                 %8.3f s   %6.1f MiB/s" % (cp, options.mib / cp))
        print("  litmover / sed                 %8.2f" % (lit / sed))
        print("  litmover / cp                  %8.2f  (goal: at most 4)" % (lit / cp))
        if os.path.exists("/usr/bin/time"):
            result = subprocess.run(["/usr/bin/time", "-f", "%M", options.litmover, "BENCH8191.BAS,,,,,8191;"],
                                    cwd=work, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                    stderr=subprocess.PIPE, text=True)
            last = (result.stderr.strip().splitlines() or [""])[-1]
            if last.isdigit():
                print("  litmover peak memory           %8.1f MiB" % (int(last) / 1024))
        print("Time per occurrence (whole run divided by the occurrences):")
        for distinct in (100, 8191):
            occurrences, seconds = figures[distinct]
            print("  %4d distinct literals: %8.1f ns  (%d occurrences, %.3f s)"
                  % (distinct, seconds / occurrences * 1e9, occurrences, seconds))
        ratio = (figures[8191][1] / figures[8191][0]) / (figures[100][1] / figures[100][0])
        print("  8191 / 100                     %8.2f" % ratio)

        turns = side_by_side(options.litmover, work, "BENCH8191.BAS", max(options.runs, 5))
        medians = {label: statistics.median(times[0]) for label, times in turns.items()}
        lit_cpu = statistics.median(turns["litmover"][1])
        print("Side by side, by turns, median of %d runs:" % len(turns["cp"][0]))
        for label in ("litmover", "cp", "cp + fsync"):
            print("  %-28s %8.3f s   best %8.3f s" % (label, medians[label], min(turns[label][0])))
        print("  litmover CPU (user + sys)      %8.3f s" % lit_cpu)
        print("  litmover / cp                  %8.2f  (goal: at most 4)" % (medians["litmover"] / medians["cp"]))
        print("  litmover / (cp + fsync)        %8.2f" % (medians["litmover"] / medians["cp + fsync"]))
        print("  litmover CPU / cp              %8.2f" % (lit_cpu / medians["cp"]))
    finally:
        if not options.keep:
            shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
