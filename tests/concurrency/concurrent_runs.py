#!/usr/bin/env python3
"""Many runs of each rewriting program at once on one set of files lose no
text: afterwards every file holds a whole text (its old one or one that a
run wrote), the original text of a file that is rewritten in place is still
in the file or in its backup, and every run either did its work (exit 0) or
said why it did not (exit 1, a line on standard error).

  concurrent_runs.py --bin-dir DIR [--runs N] [--rounds N]
"""
import argparse
import os
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "fixtures"))
import make_odb  # noqa: E402
from work_folder import contents, crlf_lines, prepare  # noqa: E402


def environment():
    return {"PATH": "/usr/bin:/bin", "TZ": "UTC", "LC_ALL": "C", "SOURCE_DATE_EPOCH": "678628800",
            "ASAN_OPTIONS": os.environ.get("ASAN_OPTIONS", "")}


def start_all(program, args, stdin, work, runs):
    processes = [subprocess.Popen([program] + args, cwd=work, env=environment(), stdin=subprocess.PIPE,
                                  stdout=subprocess.PIPE, stderr=subprocess.PIPE) for _ in range(runs)]
    results = []
    for process in processes:
        out, err = process.communicate(stdin, timeout=300)
        results.append((process.returncode, out, err))
    return results


def undisturbed(program, args, stdin, files):
    """What one run alone writes."""
    work = prepare(files, "alone-")
    try:
        done = subprocess.run([program] + args, cwd=work, env=environment(), input=stdin, capture_output=True,
                              timeout=300)
        if done.returncode != 0:
            raise RuntimeError(f"{program} alone failed: {done.stdout!r} {done.stderr!r}")
        return contents(work)
    finally:
        shutil.rmtree(work)


def numshear_case():
    module = crlf_lines(["10 PRINT 1"] + [f"{n} PRINT {n} ' some text" for n in range(20, 20000, 10)])
    database = make_odb.parse("module PROG.BAS\nsymbol 10 4 1 1\n").to_bytes()
    files = {"PROG.BAS": module, "PROG.ODB": database, "PROG.BAK": b"old backup\r\n"}
    # The database is older than the module's edits would be: keep its date.
    return "numshear", ["PROG"], b"Y\n", files, {"PROG.BAS": "PROG.BAK"}


def litmover_case():
    source = crlf_lines(f'PRINT "Literal number {n % 300}"; X$' for n in range(5000))
    files = {"PROG.BAS": source, "PROG.BA$": b"old target\r\n", "PROG.OB$": b"\x80old object",
             "PROG.BI$": b"old include\r\n"}
    return "litmover", ["PROG;"], b"", files, {}


def rejoin_case():
    source = crlf_lines(f'PRINT "Hello number {n}", X        \' greeting' for n in range(5000))
    split = crlf_lines([f'{n} "Good morning {n}"' for n in range(1, 5000, 7)])
    files = {"PROG.BAS": source, "PROG.SPL": split, "PROG.TRN": b"old merged text\r\n"}
    return "rejoin", ["PROG"], b"", files, {}


def bassplit_case():
    source = crlf_lines(f'PRINT "Hello number {n}", X        \' greeting' for n in range(5000))
    return "bassplit", ["PROG"], b"", {"PROG.BAS": source}, {"PROG.SPL": "PROG.SP~"}


def basxref_case():
    module = crlf_lines(f"{n} IF X THEN {n + 20} ELSE PRINT {n}" for n in range(10, 50000, 10))
    return "basxref", ["PROG"], b"", {"PROG.BAS": module, "PROG.ODB": b"old database\r\n"}, {}


def check(bin_dir, case, runs, rounds):
    name, args, stdin, files, backups = case
    program = os.path.join(bin_dir, name, name)
    if not os.path.exists(program):
        return []
    new = undisturbed(program, args, stdin, files)
    failures = []
    outcomes = {0: 0, 1: 0}
    for round_number in range(rounds):
        work = prepare(files, "together-")
        try:
            results = start_all(program, args, stdin, work, runs)
            after = contents(work)
            where = f"{name}, round {round_number + 1}"
            for code, out, err in results:
                if code not in (0, 1):
                    failures.append(f"{where}: a run ended with exit {code}: {err[-300:]!r}")
                elif code == 1 and not err.strip():
                    failures.append(f"{where}: a run failed without a word on standard error: {out[-300:]!r}")
                outcomes[code] = outcomes.get(code, 0) + 1
            for file, data in after.items():
                # A whole text: the old one, the one a run alone writes, or
                # (for a backup) the old text of the file it backs up.
                allowed = [files.get(file), new.get(file)]
                for original, backup in backups.items():
                    if backup == file:
                        allowed += [files.get(original), new.get(original)]
                if data not in allowed:
                    failures.append(f"{where}: {file} holds {len(data)} bytes, none of the texts it may hold")
            for original, backup in backups.items():
                if original in files and files[original] not in (after.get(original), after.get(backup)):
                    failures.append(f"{where}: the original text of {original} is neither there nor in {backup}")
            for file in files:
                if file not in after:
                    failures.append(f"{where}: {file} is gone")
        finally:
            shutil.rmtree(work)
    print(f"{name}: {rounds} rounds of {runs} runs at once: {outcomes.get(0, 0)} did the work, "
          f"{outcomes.get(1, 0)} stopped and said why")
    return failures


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bin-dir", required=True)
    parser.add_argument("--runs", type=int, default=20)
    parser.add_argument("--rounds", type=int, default=5)
    options = parser.parse_args()
    failures = []
    for case in (numshear_case(), litmover_case(), rejoin_case(), bassplit_case(), basxref_case()):
        failures += check(os.path.abspath(options.bin_dir), case, options.runs, options.rounds)
    for failure in failures[:40]:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
