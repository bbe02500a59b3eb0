#!/usr/bin/env python3
"""basxref and then NUMSHEAR on every source of the corpus, one at a time.

For each source, in a fresh directory: basxref PROG must write a database
that odb_reader accepts, NUMSHEAR must run on it, and the source afterwards
must differ only in labels blanked at the start of lines. A plain scan of
its own (not basxref's reader) then checks that no label the source refers
to was removed, and that every GOTO and GOSUB target that was defined still
is. Exit code 77 (skipped) when the corpus is absent.

  corpus_check.py --basxref B --numshear N CORPUS_DIR
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import odb_reader  # noqa: E402

ENV = {"PATH": "/usr/bin:/bin", "LANG": "C"}
LABEL_AT_START = re.compile(rb"^[ \t]*(\d+|[A-Za-z][A-Za-z0-9.]*:)")
TARGETS = rb"(?:\d+|[A-Za-z][A-Za-z0-9.]*)"
JUMP = re.compile(rb"\b(GOTO|GOSUB)[ \t]*(" + TARGETS + rb"(?:[ \t]*,[ \t]*" + TARGETS + rb")*)",
                  re.IGNORECASE)
OTHER_REFERENCES = [re.compile(rb"\b(THEN|ELSE)[ \t]*(\d+)", re.IGNORECASE),
                    re.compile(rb"\b(RESTORE|RESUME|RETURN|RUN)[ \t]+(" + TARGETS + rb")[ \t]*(?:$|:|ELSE\b)",
                               re.IGNORECASE)]
NOT_TARGETS = {b"NEXT", b"PRINT", b"END", b"IF", b"GOTO", b"GOSUB", b"REM", b"CLS", b"STOP"}


def text_lines(data):
    data = data.split(b"\x1a", 1)[0]
    return re.split(rb"\r\n|\r|\n", data[:-2] if data.endswith(b"\r\n") else data)


def code_of(line):
    """The line without literals and comments."""
    line = re.sub(rb'"[^"]*("|$)', b'""', line)
    line = line.split(b"'", 1)[0]
    return re.split(rb"(?:^|:)[ \t]*REM\b", line, flags=re.IGNORECASE)[0]


def key(label):
    label = label.rstrip(b":")
    if label[:1].isdigit():
        return label.lstrip(b"0") or b"0"
    return label.upper()


def definitions(lines):
    found = {}
    for number, line in enumerate(lines, 1):
        match = LABEL_AT_START.match(line)
        if match:
            found.setdefault(key(match.group(1)), []).append(number)
    return found


def referred(lines, patterns):
    keys = set()
    for line in lines:
        for pattern in patterns:
            for match in pattern.finditer(code_of(line)):
                for target in re.split(rb"[ \t]*,[ \t]*", match.group(2)):
                    if target.upper() not in NOT_TARGETS:
                        keys.add(key(target))
    return keys


def check(name, before, after):
    problems = []
    old, new = text_lines(before), text_lines(after)
    if len(old) != len(new):
        return [f"{len(old)} lines became {len(new)}"]
    for number, (a, b) in enumerate(zip(old, new), 1):
        if a == b:
            continue
        match = LABEL_AT_START.match(a)
        blanked = (b" " * len(match.group(0)) + a[match.end():]).rstrip(b" \0") if match else None
        if blanked != b:
            problems.append(f"line {number} changed beyond its label")
    old_labels, new_labels = definitions(old), definitions(new)
    for k in sorted(referred(old, [JUMP] + OTHER_REFERENCES)):
        if k in old_labels and k not in new_labels:
            problems.append(f"label {k.decode('latin-1')} is referred to and was removed")
        elif len(old_labels.get(k, [])) == 1 and old_labels[k] != new_labels.get(k):
            problems.append(f"the one label {k.decode('latin-1')} was removed")
    for k in sorted(referred(new, [JUMP])):
        if k in old_labels and k not in new_labels:
            problems.append(f"GOTO or GOSUB target {k.decode('latin-1')} is no longer defined")
    return problems


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--basxref", required=True)
    parser.add_argument("--numshear", required=True)
    parser.add_argument("corpus")
    options = parser.parse_args()
    options.basxref, options.numshear = os.path.abspath(options.basxref), os.path.abspath(options.numshear)
    if not os.path.isdir(options.corpus):
        print(f"no corpus at {options.corpus}: skipped")
        return 77
    sources = sorted(os.path.join(base, name) for base, _, names in os.walk(options.corpus)
                     for name in names if name.upper().endswith(".BAS"))
    failures = 0
    removed = 0
    for source in sources:
        work = tempfile.mkdtemp(prefix="corpus-xref-")
        try:
            with open(source, "rb") as f:
                before = f.read()
            with open(os.path.join(work, "PROG.BAS"), "wb") as f:
                f.write(before)
            xref = subprocess.run([options.basxref, "PROG"], cwd=work, env=ENV, capture_output=True,
                                  stdin=subprocess.DEVNULL, timeout=300)
            problems = []
            if xref.returncode != 0:
                problems.append(f"basxref ended with {xref.returncode}: {xref.stdout[-300:]!r}")
            else:
                with open(os.path.join(work, "PROG.ODB"), "rb") as f:
                    try:
                        odb_reader.read(f.read())
                    except ValueError as problem:
                        problems.append(f"PROG.ODB: {problem}")
                shear = subprocess.run([options.numshear, "PROG.ODB"], cwd=work, env=ENV,
                                       capture_output=True, stdin=subprocess.DEVNULL, timeout=300)
                if shear.returncode != 0:
                    problems.append(f"numshear ended with {shear.returncode}")
                with open(os.path.join(work, "PROG.BAS"), "rb") as f:
                    after = f.read()
                if after != before:
                    removed += sum(1 for a, b in zip(text_lines(before), text_lines(after)) if a != b)
                    problems += check(source, before, after)
            for problem in problems:
                print(f"{os.path.relpath(source, options.corpus)}: {problem}")
            failures += bool(problems)
        finally:
            shutil.rmtree(work, ignore_errors=True)
    print(f"{len(sources)} sources, {removed} labels removed, {failures} with problems")
    return 1 if failures or not sources else 0


if __name__ == "__main__":
    sys.exit(main())
