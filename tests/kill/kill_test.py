#!/usr/bin/env python3
"""Each rewriting program (and BASXREF), killed with SIGKILL at many points
of its work, leaves under each name either the old text or the complete new
one; ended by Ctrl-C or SIGTERM it also leaves no new file beside them.

A program's file operations that change something (opens, writes, syncs,
closes, renames, links, deletes) are counted in one undisturbed run; then, at
every one of them, the program runs again on the same files and the
fault-injection library kills it there; for points drawn from the seed (and
the first and the last) it is also interrupted or terminated there, before
the operation or right after it.
Afterwards every output must hold its old text or exactly what the
undisturbed run wrote, and every input must be unchanged. A new file left
beside an output is allowed (a killed run cannot remove it); for NUMSHEAR
the next run must name it.

  kill_test.py --bin-dir DIR --fault LIB [--seed N] [--points N]
"""
import argparse
import os
import random
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "fixtures"))
import make_odb  # noqa: E402
from work_folder import contents, crlf_lines  # noqa: E402
import work_folder  # noqa: E402

OPERATIONS = "open,write,fsync,close,rename,link,unlink"


def litmover_setup():
    source = crlf_lines(f'PRINT "Literal number {n % 700}"; X$; "and some more text"'
                        for n in range(40000))
    files = {"PROG.BAS": source, "PROG.BA$": b"old target\r\n", "PROG.OB$": b"\x80old object",
             "PROG.BI$": b"old include\r\n"}
    return files, ["PROG;"], b"", ["PROG.BA$", "PROG.OB$", "PROG.BI$"]


def litmover_reprocess_setup():
    # More distinct literals than the first pass has room for: a second pass.
    source = crlf_lines(f'PRINT "Literal number {n % 900}"; X$' for n in range(3000))
    files = {"PROG.BAS": source, "PROG.BA$": b"old target\r\n", "PROG.OB$": b"\x80old object",
             "PROG.BI$": b"old include\r\n"}
    return files, ["PROG;"], b"", ["PROG.BA$", "PROG.OB$", "PROG.BI$"]


def rejoin_setup():
    source = crlf_lines(f'PRINT "Hello number {n}", X        \' greeting' for n in range(40000))
    split = crlf_lines([f'{n} "Good morning {n}"' for n in range(1, 30000, 7)])
    files = {"PROG.BAS": source, "PROG.SPL": split, "PROG.TRN": b"old merged text\r\n"}
    return files, ["PROG"], b"", ["PROG.TRN"]


def bassplit_setup():
    source = crlf_lines(f'PRINT "Hello number {n}", X        \' greeting' for n in range(30000))
    files = {"PROG.BAS": source, "PROG.SPL": b"1 \"old split file\"\r\n"}
    return files, ["/F", "PROG"], b"", ["PROG.SPL", "PROG.SP~"]


def numshear_setup(with_backup):
    module = crlf_lines(["10 PRINT 1"] + [f"{n} PRINT {n} ' some text to make it larger"
                                          for n in range(20, 200000, 10)])
    database = make_odb.parse("module PROG.BAS\nsymbol 10 4 1 1\n").to_bytes()
    files = {"PROG.BAS": module, "PROG.ODB": database}
    if with_backup:
        files["PROG.BAK"] = b"old backup\r\n"
    return files, ["PROG"], b"y" if with_backup else b"", ["PROG.BAS", "PROG.BAK"]


def basxref_setup():
    module = crlf_lines(f"{n} IF X THEN {n + 20} ELSE PRINT {n} ' a line to make it larger"
                        for n in range(10, 400000, 10))
    files = {"PROG.BAS": module, "PROG.ODB": b"old database\r\n"}
    return files, ["PROG"], b"", ["PROG.ODB"]


def environment(extra):
    env = {"PATH": "/usr/bin:/bin", "TZ": "UTC", "LC_ALL": "C", "SOURCE_DATE_EPOCH": "678628800"}
    asan = os.environ.get("ASAN_OPTIONS", "")
    env["ASAN_OPTIONS"] = (asan + ":" if asan else "") + "verify_asan_link_order=0"
    env.update(extra)
    return env


def prepare(files):
    return work_folder.prepare(files, "kill-")


def run(program, args, stdin, work, env):
    return subprocess.run([program] + args, cwd=work, env=env, input=stdin, capture_output=True, timeout=120)


def check_program(name, program, fault, setup, seed, points):
    files, args, stdin, outputs = setup
    failures = []

    # The undisturbed run: the new texts, and the points where a kill can fall.
    work = prepare(files)
    log = os.path.join(tempfile.mkdtemp(prefix="kill-log-"), "calls")
    done = run(program, args, stdin, work,
               environment({"LD_PRELOAD": fault, "FAULT_OP": OPERATIONS, "FAULT_ACTION": "log", "FAULT_LOG": log}))
    new = contents(work)
    shutil.rmtree(work)
    with open(log, "rb") as f:
        calls = len(f.read().splitlines())
    shutil.rmtree(os.path.dirname(log))
    if done.returncode != 0 or calls == 0:
        return [f"{name}: the undisturbed run failed (exit {done.returncode}, {calls} calls)\n"
                f"{done.stdout.decode('latin-1')}{done.stderr.decode('latin-1')}"]
    for output in outputs:
        if output in files and new.get(output) == files[output] and output != "PROG.BAK":
            failures.append(f"{name}: the undisturbed run did not change {output}")

    draw = random.Random(seed)
    chosen = list(range(calls)) if points <= 0 else sorted(
        set([0, calls - 1] + draw.sample(range(calls), min(points, calls))))
    # Ctrl-C and SIGTERM let the program remove its new files on the way out.
    ends = [("kill", point) for point in chosen]
    for action in ("interrupt", "terminate", "interrupt-after", "terminate-after", "kill-after"):
        ends += [(action, point) for point in sorted(set([0, calls - 1] + draw.sample(range(calls), min(3, calls))))]
    for action, point in ends:
        work = prepare(files)
        killed = run(program, args, stdin, work,
                     environment({"LD_PRELOAD": fault, "FAULT_OP": OPERATIONS, "FAULT_ACTION": action,
                                  "FAULT_AFTER_CALLS": str(point), "FAULT_TIMES": "1"}))
        after = contents(work)
        where = f"{name}, {action} at operation {point} of {calls} (exit {killed.returncode})"
        for file, data in after.items():
            if file in outputs:
                allowed = [files.get(file), new.get(file)]
                if file == "PROG.BAK":  # the backup: its old text, or the module's old text
                    allowed.append(files.get("PROG.BAS"))
                if data not in allowed:
                    failures.append(f"{where}: {file} holds {len(data)} bytes, neither its old text nor its new one")
            elif file in files:
                if data != files[file]:
                    failures.append(f"{where}: the input {file} was changed")
            elif not action.startswith("kill") or not any(file.startswith(output + ".~") for output in outputs):
                failures.append(f"{where}: {file} was left behind")
        for file in files:
            if file in outputs and file not in after and file != "PROG.BAK":
                failures.append(f"{where}: {file} is gone")
        # NUMSHEAR names what the killed run left beside its files.
        if name.startswith("numshear"):
            leftovers = [f for f in after if f not in files and f not in outputs]
            if leftovers:
                again = run(program, args, b"", work, environment({}))
                if leftovers[0].encode() not in again.stderr or again.returncode != 1:
                    failures.append(f"{where}: the next run did not name {leftovers[0]}")
        shutil.rmtree(work)
    print(f"{name}: {calls} operations, killed at {len(chosen)} of them, interrupted or terminated at "
          f"{len(ends) - len(chosen)}")
    return failures


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bin-dir", required=True)
    parser.add_argument("--fault", required=True)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--points", type=int, default=0, help="kill points drawn; 0: every operation")
    options = parser.parse_args()
    options.bin_dir = os.path.abspath(options.bin_dir)
    options.fault = os.path.abspath(options.fault)
    programs = [
        ("litmover", "litmover/litmover", litmover_setup()),
        ("litmover reprocessing", "litmover/litmover", litmover_reprocess_setup()),
        ("rejoin", "rejoin/rejoin", rejoin_setup()),
        ("numshear", "numshear/numshear", numshear_setup(False)),
        ("numshear with backup", "numshear/numshear", numshear_setup(True)),
        ("bassplit", "bassplit/bassplit", bassplit_setup()),
        ("basxref", "basxref/basxref", basxref_setup()),
    ]
    failures = []
    for name, path, setup in programs:
        if not os.path.exists(os.path.join(options.bin_dir, path)):
            continue  # a program this build does not have
        failures += check_program(name, os.path.join(options.bin_dir, path), options.fault, setup,
                                  options.seed, options.points)
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
