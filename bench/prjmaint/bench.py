#!/usr/bin/env python3
"""PRJMAINT timed side by side with its anchors, in one run, medians.

Three workloads, each in a fresh temporary directory:

  tree      5,000 up-to-date targets with 10 dependents each. By default
            T0000.OBJ depends on its own source S0000.BAS and on nine of 500
            shared include files; with --pool every dependent is drawn from
            one shared pool of 2,500 files. The same graph is written as a
            PRJMAINT description file and as a Makefile; PRJMAINT runs
            beside `make -q -r` (no built-in rules) and `make -q`. Also
            printed: the file-status system calls per distinct file (under
            strace, when it is installed) and the peak memory.
  commands  N targets that are always due, each with one `echo` command,
            beside the same N commands started one by one with `sh -c` from
            a shell loop; then the same with 4 * N targets, for the ratio of
            the two times (linear: 4).

  spawn     N targets that are always due, each with one `echo` command,
            which PRJMAINT finds as a host program by its bare name and
            starts directly, beside a minimal C program that starts the
            same N commands (posix_spawn and wait, nothing else) and the
            `sh -c` loop.

Goals: the tree at most 1.0 times `make -q -r`; one stat per distinct file;
the commands at most 1.5 times the shell loop; 4 * N at most 4.4 times N;
the spawn workload at most 1.1 times the minimal spawner.

usage: bench.py [path/to/prjmaint] [--pool] [--targets N] [--commands N]
                [--runs N] [--only tree|commands|spawn]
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
POOL = 2500
OLD = time.mktime((1991, 5, 14, 13, 7, 22, 0, 0, -1))
NEW = time.mktime((1992, 5, 14, 13, 7, 22, 0, 0, -1))


def touch(directory, files):
    for name, stamp in files:
        path = os.path.join(directory, name)
        with open(path, "wb"):
            pass
        os.utime(path, (stamp, stamp))


def generate_tree(directory, targets, pool):
    description, makefile = [], []
    names = [f"T{i:04d}.OBJ" for i in range(targets)]
    makefile.append("all: " + " ".join(names) + "\n")
    for i, target in enumerate(names):
        if pool:
            dependents = [f"P{(i * 13 + k * 251) % POOL:04d}.BI" for k in range(DEPENDENTS)]
        else:
            dependents = [f"S{i:04d}.BAS"] + [f"I{(i * 7 + k) % INCLUDES:03d}.BI" for k in range(DEPENDENTS - 1)]
        description.append(f"{target}: {' '.join(dependents)}\r\n  bc /o {target};\r\n\r\n")
        makefile.append(f"{target}: {' '.join(dependents)}\n\tbc /o {target}\n")
    with open(os.path.join(directory, "BENCH.MAK"), "w", newline="") as f:
        f.write("".join(description))
    with open(os.path.join(directory, "Makefile"), "w", newline="") as f:
        f.write("".join(makefile))
    if pool:
        files = [(f"P{k:04d}.BI", OLD) for k in range(POOL)]
    else:
        files = [(f"S{i:04d}.BAS", OLD) for i in range(targets)]
        files += [(f"I{k:03d}.BI", OLD) for k in range(INCLUDES)]
    files += [(name, NEW) for name in names]
    touch(directory, files)
    return len(files)


def run(command, directory, expect=0, shell=False):
    """Elapsed seconds of one run, and the CPU seconds (user + sys) of the
    child with the children it waited for (the commands it ran)."""
    start = time.perf_counter()
    child = subprocess.Popen(command, cwd=directory, shell=shell, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    elapsed = time.perf_counter() - start
    child.returncode = os.waitstatus_to_exitcode(status)
    if child.returncode != expect:
        sys.exit(f"{command if isinstance(command, str) else command[0]} ended with {child.returncode}")
    return elapsed, usage.ru_utime + usage.ru_stime


def peak_memory(command, directory):
    """The peak resident memory in MiB, as GNU time reports it (a child
    forked from this script would count the script's own memory)."""
    gnu_time = "/usr/bin/time"
    if isinstance(command, str) or not os.path.exists(gnu_time):
        return None
    result = subprocess.run([gnu_time, "-f", "%M"] + command, cwd=directory, stdout=subprocess.DEVNULL,
                            stderr=subprocess.PIPE, text=True)
    lines = result.stderr.strip().splitlines()
    return int(lines[-1]) / 1024 if lines and lines[-1].isdigit() else None


def side_by_side(commands, directory, runs):
    """Medians of the elapsed times; the first command's CPU time is printed
    beside its elapsed time, and over the second one's elapsed time."""
    times = {name: [] for name in commands}
    cpu = {name: [] for name in commands}
    for _ in range(runs):
        for name, (command, shell) in commands.items():
            elapsed, used = run(command, directory, shell=shell)
            times[name].append(elapsed)
            cpu[name].append(used)
    for name, values in times.items():
        peak = peak_memory(commands[name][0], directory)
        memory = f"   peak {peak:6.1f} MiB" if peak is not None else ""
        print(f"  {name:22s} best {min(values) * 1000:9.1f} ms   median {statistics.median(values) * 1000:9.1f} ms"
              f"   cpu {statistics.median(cpu[name]) * 1000:9.1f} ms" + memory)
    first, second = list(commands)[:2]
    print(f"  {first} cpu / {second} elapsed (medians): "
          f"{statistics.median(cpu[first]) / statistics.median(times[second]):.2f}")
    return {name: statistics.median(values) for name, values in times.items()}


def stats_per_file(program, directory, files):
    strace = shutil.which("strace")
    if not strace:
        print("  (strace is not installed: no system-call count)")
        return
    log = os.path.join(directory, "strace.log")
    subprocess.run([strace, "-c", "-o", log, program, "BENCH.MAK"], cwd=directory,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    calls = 0
    with open(log) as f:
        for line in f:
            fields = line.split()
            if fields and fields[-1] in ("newfstatat", "stat", "lstat", "fstatat64", "statx"):
                calls += int(fields[3])
    os.remove(log)
    print(f"  file-status calls: {calls} for {files} distinct files: {calls / files:.2f} a file (goal: 1)")


def tree(program, make, options):
    directory = tempfile.mkdtemp(prefix="prjmaint-bench-")
    try:
        files = generate_tree(directory, options.targets, options.pool)
        shape = f"dependents drawn from a pool of {POOL}" if options.pool else "own source + 9 of 500 includes"
        print(f"tree: {options.targets} up-to-date targets x {DEPENDENTS} dependents ({shape}), {files} files")
        commands = {"prjmaint": ([program, "BENCH.MAK"], False), "make -q -r": ([make, "-q", "-r"], False)}
        if not options.no_builtin_make:
            commands["make -q"] = ([make, "-q"], False)
        medians = side_by_side(commands, directory, options.runs)
        print(f"  prjmaint / make -q -r (medians): {medians['prjmaint'] / medians['make -q -r']:.2f}"
              "  (goal: at most 1.00)")
        stats_per_file(program, directory, files)
    finally:
        shutil.rmtree(directory, ignore_errors=True)


def commands(program, options):
    ratios = {}
    for count in (options.commands, 4 * options.commands):
        directory = tempfile.mkdtemp(prefix="prjmaint-bench-")
        try:
            with open(os.path.join(directory, "CMDS.MAK"), "w", newline="") as f:
                f.write("".join(f"T{i}.X:\r\n  echo {i}\r\n\r\n" for i in range(count)))
            loop = f"i=0; while [ $i -lt {count} ]; do sh -c \"echo $i\"; i=$((i + 1)); done"
            print(f"commands: {count} due targets, one echo each")
            medians = side_by_side({"prjmaint": ([program, "CMDS.MAK"], False), "sh -c loop": (loop, True)},
                                   directory, options.runs)
            ratios[count] = medians["prjmaint"]
            print(f"  prjmaint / sh -c loop (medians): {medians['prjmaint'] / medians['sh -c loop']:.2f}"
                  "  (goal: at most 1.50)")
        finally:
            shutil.rmtree(directory, ignore_errors=True)
    small, large = options.commands, 4 * options.commands
    print(f"  {large} / {small} targets (medians): {ratios[large] / ratios[small]:.2f}  (goal: at most 4.40)")


SPAWNER = r"""
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
extern char** environ;
int main(int argc, char** argv) {
  int count = atoi(argv[2]);
  char number[16];
  for (int i = 0; i < count; ++i) {
    snprintf(number, sizeof number, "%d", i);
    char* arguments[] = {argv[1], number, NULL};
    pid_t child;
    int status;
    if (posix_spawn(&child, argv[1], NULL, NULL, arguments, environ) != 0) return 1;
    if (waitpid(child, &status, 0) < 0 || status != 0) return 1;
  }
  return 0;
}
"""


def spawn(program, options):
    compiler = shutil.which("cc") or shutil.which("gcc") or shutil.which("clang")
    echo = shutil.which("echo")
    if not compiler or not echo:
        print("spawn: no C compiler or no echo program: skipped")
        return
    count = options.commands
    directory = tempfile.mkdtemp(prefix="prjmaint-bench-")
    try:
        with open(os.path.join(directory, "spawner.c"), "w") as f:
            f.write(SPAWNER)
        spawner = os.path.join(directory, "spawner")
        subprocess.run([compiler, "-O2", "-o", spawner, os.path.join(directory, "spawner.c")], check=True)
        with open(os.path.join(directory, "CMDS.MAK"), "w", newline="") as f:
            f.write("".join(f"T{i}.X:\r\n  echo {i}\r\n\r\n" for i in range(count)))
        loop = f"i=0; while [ $i -lt {count} ]; do sh -c \"echo $i\"; i=$((i + 1)); done"
        print(f"spawn: {count} due targets, one echo each, started directly ({echo})")
        medians = side_by_side({"prjmaint": ([program, "CMDS.MAK"], False),
                                "minimal spawner": ([spawner, echo, str(count)], False),
                                "sh -c loop": (loop, True)}, directory, options.runs)
        print(f"  prjmaint / minimal spawner (medians): {medians['prjmaint'] / medians['minimal spawner']:.2f}"
              "  (goal: at most 1.10)")
        print(f"  prjmaint / sh -c loop (medians): {medians['prjmaint'] / medians['sh -c loop']:.2f}"
              "  (goal: at most 1.50)")
    finally:
        shutil.rmtree(directory, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program", nargs="?", default=os.path.join(ROOT, "build/release/prjmaint/prjmaint"))
    parser.add_argument("--targets", type=int, default=5000)
    parser.add_argument("--pool", action="store_true", help="dependents drawn from one shared pool")
    parser.add_argument("--commands", type=int, default=1000)
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--only", choices=("tree", "commands", "spawn"))
    parser.add_argument("--no-builtin-make", action="store_true", help="leave out make -q (slow)")
    options = parser.parse_args()
    program = os.path.abspath(options.program)
    if not os.path.exists(program):
        sys.exit(f"no program at {program}; build it first (see --help)")
    make = shutil.which("make")
    if not make:
        sys.exit("GNU make is not installed")
    if options.only in (None, "tree"):
        tree(program, make, options)
    if options.only in (None, "commands"):
        commands(program, options)
    if options.only in (None, "spawn"):
        spawn(program, options)


if __name__ == "__main__":
    main()
