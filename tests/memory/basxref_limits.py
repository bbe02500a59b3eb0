#!/usr/bin/env python3
"""BASXREF at its limits: memory and the labels NUMSHEAR can read.

  memory   a generated module of some tens of MB under an address-space
           limit (prlimit --as): far too little ends with "basxref: Not
           enough memory" and exit 1, the older database untouched and no
           new file left; a few times the source is enough, for ordinary
           labels and for the same labels defined again and again
  labels   more labels than NUMSHEAR reads: the database is still written
           whole and valid (read back apart from basxref's writer), exit 1

usage: basxref_limits.py BASXREF [--sanitized]
A sanitized build reserves terabytes of address space at start, so the
memory part is skipped there; the labels part runs everywhere.
"""
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "pipeline"))
import odb_reader  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "fixtures"))
from basxref_sources import numbered, repeated  # noqa: E402

MIB = 1024 * 1024
OLD_DATABASE = b"an older database, to be kept\r\n"


def run(program, work, limit, *args):
    command = ["prlimit", f"--as={limit}", program, *args] if limit else [program, *args]
    return subprocess.run(command, cwd=work, stdin=subprocess.DEVNULL, capture_output=True, timeout=300)


def fresh(work):
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)


def check_memory(program, work):
    failures = []
    for name, make, size, too_little, enough in [
            ("numbered", numbered, 40 * MIB, 48 * MIB, 400 * MIB),
            ("repeated", repeated, 40 * MIB, 48 * MIB, 400 * MIB)]:
        fresh(work)
        make(os.path.join(work, "PROG.BAS"), size)
        with open(os.path.join(work, "PROG.ODB"), "wb") as f:
            f.write(OLD_DATABASE)
        result = run(program, work, too_little, "PROG")
        stderr = result.stderr.decode("latin-1")
        if result.returncode != 1 or "basxref: Not enough memory" not in stderr:
            failures.append(f"{name} under {too_little // MIB} MiB: exit {result.returncode}, "
                            f"stderr {stderr[-300:]!r}")
        with open(os.path.join(work, "PROG.ODB"), "rb") as f:
            if f.read() != OLD_DATABASE:
                failures.append(f"{name} under {too_little // MIB} MiB: the older database was changed")
        if sorted(os.listdir(work)) != ["PROG.BAS", "PROG.ODB"]:
            failures.append(f"{name} under {too_little // MIB} MiB: left {sorted(os.listdir(work))}")

        result = run(program, work, enough, "PROG")
        if result.returncode not in (0, 1) or b"Not enough memory" in result.stderr:
            failures.append(f"{name} under {enough // MIB} MiB: exit {result.returncode}, "
                            f"stderr {result.stderr.decode('latin-1')[-300:]!r}")
        else:
            odb_reader.read(open(os.path.join(work, "PROG.ODB"), "rb").read())
        print(f"memory {name}: {size // MIB} MiB source; {too_little // MIB} MiB too little, "
              f"{enough // MIB} MiB enough")
    return failures


def check_labels(program, work):
    fresh(work)
    with open(os.path.join(work, "PROG.BAS"), "w", newline="") as f:
        f.write("".join(f"{n} PRINT\r\n" for n in range(1, 32771)))
    with open(os.path.join(work, "UTIL.BAS"), "w", newline="") as f:
        f.write("10 GOTO 20\r\n20 PRINT\r\n")
    with open(os.path.join(work, "PROG.ODB"), "wb") as f:
        f.write(OLD_DATABASE)
    result = run(program, work, None, "PROG", "UTIL")
    failures = []
    if result.returncode != 1:
        failures.append(f"labels: exit {result.returncode}")
    data = open(os.path.join(work, "PROG.ODB"), "rb").read()
    database = odb_reader.read(data)
    entries = int.from_bytes(data[24:26], "little", signed=True)
    labels = [r for r in database.records if r[1] == odb_reader.KIND_LABEL]
    if entries != 32767 or len(labels) != 32772:
        failures.append(f"labels: entry count {entries}, {len(labels)} label records")
    print("labels: past NUMSHEAR's 32767 entries, the database is whole")
    return failures


def main():
    program = os.path.abspath(sys.argv[1])
    sanitized = "--sanitized" in sys.argv[2:]
    work = tempfile.mkdtemp(prefix="basxref-limits-")
    try:
        failures = check_labels(program, os.path.join(work, "labels"))
        if sanitized:
            print("memory: skipped (a sanitized build cannot run under an address-space limit)")
        elif shutil.which("prlimit") is None:
            print("memory: skipped (no prlimit)")
        else:
            failures += check_memory(program, os.path.join(work, "memory"))
    finally:
        shutil.rmtree(work, ignore_errors=True)
    for failure in failures:
        print("FAIL", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
