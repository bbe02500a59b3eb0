#!/usr/bin/env python3
"""basxref, then NUMSHEAR on the database it wrote, in a fresh directory.

A case is a directory:
  args     basxref's arguments, one a line
  in/      the files copied in first
  stdout   basxref's standard output (absent: not compared)
  odb      the database as odb_reader.py dumps it (read back and checked
           field by field, independently of the writer)
  out/     every file afterwards, after NUMSHEAR has run on the database
           (the database itself is checked through odb, not here)
  numshear_cwd
           a folder (made if missing) to run NUMSHEAR in, the database
           named relative to it (absent: where basxref ran)
With GOLDEN_UPDATE=1 stdout, odb and out/ are written from the run instead.

  run_pipeline.py --basxref B --numshear N CASE...
"""
import argparse
import difflib
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import odb_reader  # noqa: E402

ENV = {"PATH": "/usr/bin:/bin", "LANG": "C", "TZ": "UTC"}


def files_under(root):
    result = {}
    for base, _, names in os.walk(root):
        for name in names:
            path = os.path.join(base, name)
            with open(path, "rb") as f:
                result[os.path.relpath(path, root)] = f.read()
    return result


def differ(what, expected, actual):
    print(f"--- {what} differs")
    sys.stdout.writelines(difflib.unified_diff(expected.splitlines(True), actual.splitlines(True),
                                               "expected", "actual"))
    return True


def run_case(case, basxref, numshear, update):
    args = []
    if os.path.exists(os.path.join(case, "args")):
        with open(os.path.join(case, "args"), encoding="latin-1") as f:
            args = f.read().splitlines()
    work = tempfile.mkdtemp(prefix="pipeline-")
    try:
        shutil.copytree(os.path.join(case, "in"), work, dirs_exist_ok=True)
        before = files_under(work)
        xref = subprocess.run([basxref] + args, cwd=work, env=ENV, capture_output=True, timeout=120,
                              stdin=subprocess.DEVNULL)
        stdout = xref.stdout.decode("latin-1")
        failed = False
        if xref.returncode != 0:
            print(f"--- basxref ended with {xref.returncode}\n{stdout}{xref.stderr.decode('latin-1')}")
            return False
        databases = [name for name in files_under(work) if name.upper().endswith(".ODB") and name not in before]
        if len(databases) != 1:
            print(f"--- expected one new database, found {databases}")
            return False
        with open(os.path.join(work, databases[0]), "rb") as f:
            data = f.read()
        try:
            dump = odb_reader.dump(odb_reader.read(data))
        except ValueError as problem:
            print(f"--- {databases[0]}: {problem}")
            return False
        shear_cwd, shear_database = work, databases[0]
        if os.path.exists(os.path.join(case, "numshear_cwd")):
            with open(os.path.join(case, "numshear_cwd"), encoding="latin-1") as f:
                shear_cwd = os.path.join(work, f.read().strip())
            os.makedirs(shear_cwd, exist_ok=True)
            shear_database = os.path.relpath(os.path.join(work, databases[0]), shear_cwd)
        shear = subprocess.run([numshear, shear_database], cwd=shear_cwd, env=ENV, capture_output=True,
                               timeout=120, stdin=subprocess.DEVNULL)
        if shear.returncode != 0:
            print(f"--- numshear ended with {shear.returncode}\n{shear.stdout.decode('latin-1')}")
            return False
        after = files_under(work)
        del after[databases[0]]

        if update:
            with open(os.path.join(case, "stdout"), "w", encoding="latin-1", newline="") as f:
                f.write(stdout)
            with open(os.path.join(case, "odb"), "w", encoding="latin-1", newline="") as f:
                f.write(dump)
            shutil.rmtree(os.path.join(case, "out"), ignore_errors=True)
            for name, content in after.items():
                path = os.path.join(case, "out", name)
                os.makedirs(os.path.dirname(path), exist_ok=True)
                with open(path, "wb") as f:
                    f.write(content)
            return True

        def expected(name):
            with open(os.path.join(case, name), encoding="latin-1", newline="") as f:
                return f.read()

        if os.path.exists(os.path.join(case, "stdout")) and expected("stdout") != stdout:
            failed = differ("basxref stdout", expected("stdout"), stdout)
        if expected("odb") != dump:
            failed = differ("database", expected("odb"), dump)
        wanted = files_under(os.path.join(case, "out"))
        for name in sorted(set(wanted) | set(after)):
            if wanted.get(name) != after.get(name):
                failed = differ(f"file {name}", (wanted.get(name) or b"").decode("latin-1"),
                                (after.get(name) or b"").decode("latin-1"))
        return not failed
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--basxref", required=True)
    parser.add_argument("--numshear", required=True)
    parser.add_argument("cases", nargs="+")
    options = parser.parse_args()
    update = os.environ.get("GOLDEN_UPDATE") == "1"
    options.basxref, options.numshear = os.path.abspath(options.basxref), os.path.abspath(options.numshear)
    ok = True
    for case in options.cases:
        if not run_case(case, options.basxref, options.numshear, update):
            print(f"FAILED: {case}")
            ok = False
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
