#!/usr/bin/env python3
"""cmake --install puts everything where a Linux user looks for it: the
programs in bin/, a manual page for each in share/man/man1 (found by man),
the manuals in share/doc/qbtools, LMKRNL.OBJ in share/qbtools, and
litmover --help names that place.

usage: install_test.py BUILD_DIR SOURCE_DIR
"""
import glob
import os
import shutil
import subprocess
import sys
import tempfile


def main():
    build, source = sys.argv[1], sys.argv[2]
    failures = []
    prefix = tempfile.mkdtemp(prefix="install-")
    try:
        subprocess.run(["cmake", "--install", build, "--prefix", prefix], check=True,
                       stdout=subprocess.DEVNULL)
        pages = sorted(os.path.basename(p) for p in glob.glob(os.path.join(source, "docs", "man", "*.1")))
        programs = [p[:-2] for p in pages]
        expected = [f"share/man/man1/{page}" for page in pages]
        expected += [f"bin/{program}" for program in programs]
        expected += ["share/qbtools/LMKRNL.OBJ", "share/doc/qbtools/README.md",
                     "share/doc/qbtools/litmover.md", "share/doc/qbtools/examples/LOANCALC.BAS"]
        for path in expected:
            if not os.path.isfile(os.path.join(prefix, path)):
                failures.append(f"not installed: {path}")
        if os.path.exists(os.path.join(prefix, "bin", "LMKRNL.OBJ")):
            failures.append("LMKRNL.OBJ installed among the programs")
        for program in ("litmover", "prjmaint", "numshear", "rejoin"):
            if f"{program}.1" not in pages:
                failures.append(f"no manual page for {program}")
        if shutil.which("man"):
            for program in programs:
                found = subprocess.run(["man", "-M", os.path.join(prefix, "share", "man"), "-w", program],
                                       capture_output=True, text=True)
                if found.returncode != 0 or not found.stdout.strip().endswith(f"man1/{program}.1"):
                    failures.append(f"man -w {program}: {found.stdout.strip()} {found.stderr.strip()}")
        else:
            print("man is not installed: manual lookups not checked")
        litmover = os.path.join(prefix, "bin", "litmover")
        if os.path.exists(litmover):
            page = subprocess.run([litmover, "--help"], capture_output=True, text=True).stdout
            kernel = os.path.join(prefix, "share", "qbtools", "LMKRNL.OBJ")
            if kernel not in page.split():
                failures.append(f"litmover --help does not name {kernel}")
    finally:
        shutil.rmtree(prefix, ignore_errors=True)
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
