#!/usr/bin/env python3
"""cmake --install puts everything where a Linux user looks for it: the
programs in bin/, a manual page for each in share/man/man1 (gzipped with no
name or time in the header, the same text as its source, found by man), the
manuals, a machine-readable copyright file and a gzipped changelog naming
this version in share/doc/qbtools, LMKRNL.OBJ in share/qbtools, and
litmover --help names that place.

usage: install_test.py BUILD_DIR SOURCE_DIR
"""
import glob
import gzip
import os
import shutil
import subprocess
import sys
import tempfile


def reproducible_gzip_problem(path):
    """Why the file at path is not a gzip file two builds write alike, or None."""
    with open(path, "rb") as file:
        header = file.read(10)
    if header[:3] != b"\x1f\x8b\x08":
        return "not gzip"
    if header[3] & 0x08:
        return "the header holds a file name"
    if header[4:8] != b"\0\0\0\0":
        return "the header holds a time"
    if header[8] != 2:
        return "not compressed with -9"
    return None


def main():
    build, source = sys.argv[1], sys.argv[2]
    failures = []
    prefix = tempfile.mkdtemp(prefix="install-")
    try:
        subprocess.run(["cmake", "--install", build, "--prefix", prefix], check=True,
                       stdout=subprocess.DEVNULL)
        pages = sorted(os.path.basename(p) for p in glob.glob(os.path.join(source, "docs", "man", "*.1")))
        programs = [p[:-2] for p in pages]
        expected = [f"share/man/man1/{page}.gz" for page in pages]
        expected += [f"bin/{program}" for program in programs]
        expected += ["share/qbtools/LMKRNL.OBJ", "share/doc/qbtools/README.md",
                     "share/doc/qbtools/litmover.md", "share/doc/qbtools/examples/LOANCALC.BAS",
                     "share/doc/qbtools/copyright", "share/doc/qbtools/changelog.gz"]
        for path in expected:
            if not os.path.isfile(os.path.join(prefix, path)):
                failures.append(f"not installed: {path}")
        for page in pages:
            if os.path.exists(os.path.join(prefix, "share", "man", "man1", page)):
                failures.append(f"{page} installed uncompressed")
        for path in [f"share/man/man1/{page}.gz" for page in pages] + ["share/doc/qbtools/changelog.gz"]:
            if os.path.isfile(os.path.join(prefix, path)):
                problem = reproducible_gzip_problem(os.path.join(prefix, path))
                if problem:
                    failures.append(f"{path}: {problem}")
        for page in pages:
            installed = os.path.join(prefix, "share", "man", "man1", page + ".gz")
            if os.path.isfile(installed):
                with gzip.open(installed) as text, open(os.path.join(source, "docs", "man", page), "rb") as original:
                    if text.read() != original.read():
                        failures.append(f"{page}.gz is not the text of docs/man/{page}")
        copyright = os.path.join(prefix, "share", "doc", "qbtools", "copyright")
        if os.path.isfile(copyright):
            with open(copyright) as file:
                lines = file.read().splitlines()
            if lines[:1] != ["Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"]:
                failures.append("copyright: not in the machine-readable format")
            if "Files: *" not in lines or not any(line.startswith("License: ") for line in lines):
                failures.append("copyright: no Files: * stanza with its License")
        if os.path.exists(os.path.join(prefix, "bin", "LMKRNL.OBJ")):
            failures.append("LMKRNL.OBJ installed among the programs")
        for program in ("litmover", "prjmaint", "numshear", "rejoin"):
            if f"{program}.1" not in pages:
                failures.append(f"no manual page for {program}")
        if shutil.which("man"):
            for program in programs:
                found = subprocess.run(["man", "-M", os.path.join(prefix, "share", "man"), "-w", program],
                                       capture_output=True, text=True)
                if found.returncode != 0 or not found.stdout.strip().endswith(f"man1/{program}.1.gz"):
                    failures.append(f"man -w {program}: {found.stdout.strip()} {found.stderr.strip()}")
        else:
            print("man is not installed: manual lookups not checked")
        litmover = os.path.join(prefix, "bin", "litmover")
        if os.path.exists(litmover):
            page = subprocess.run([litmover, "--help"], capture_output=True, text=True).stdout
            kernel = os.path.join(prefix, "share", "qbtools", "LMKRNL.OBJ")
            if kernel not in page.split():
                failures.append(f"litmover --help does not name {kernel}")
            version = subprocess.run([litmover, "--version"], capture_output=True, text=True).stdout.split()[-1]
            changelog = os.path.join(prefix, "share", "doc", "qbtools", "changelog.gz")
            if os.path.isfile(changelog):
                with gzip.open(changelog, "rt") as file:
                    first = file.readline()
                if not first.startswith(f"qbtools ({version}) "):
                    failures.append(f"changelog.gz: the latest entry is not {version}: {first.strip()}")
    finally:
        shutil.rmtree(prefix, ignore_errors=True)
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
