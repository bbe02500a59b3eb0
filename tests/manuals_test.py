#!/usr/bin/env python3
"""The manuals agree with the suite: every program's manual page and
Markdown manual name the other six programs, every page has the suite's one
heading, and every switch that a program's usage page (--help) shows is
described in both of its manuals.

  manuals_test.py BUILD_DIR SOURCE_DIR
"""
import os
import re
import subprocess
import sys

PROGRAMS = ["bassplit", "basxref", "dosrun", "litmover", "numshear", "prjmaint", "rejoin"]
HEADING = '"qbtools" "QuickBASIC maintenance tools"'
# Switches as usage pages write them: /X or /X:n, -x, --word (=VALUE).
SWITCH = re.compile(r"(?<![\w/.\\-])(/[A-Z?](?::[A-Za-z]+)?|--[a-z][a-z-]+|-[a-z])(?![\w/])")


def PlainText(page):
    """A manual page's source as the words it shows: font changes gone, and
    the alternating-font macros (.BI /M: n) joined as they print."""
    lines = []
    for line in page.splitlines():
        if re.match(r"\.(BI|BR|IB|IR|RB|RI)\s", line):
            line = "".join(word.strip('"') for word in line.split()[1:])
        lines.append(line)
    text = "\n".join(lines).replace("\\-", "-")
    return re.sub(r"\\f[BIRP]|\\f\(..|\\\(..", "", text)


def switches_of(build, program):
    page = subprocess.run([os.path.join(build, program, program), "--help"], capture_output=True,
                          text=True, errors="replace", timeout=60).stdout
    found = set()
    for line in page.splitlines():
        # Only the usage line and the option lines: examples and prose name
        # other programs' switches too.
        stripped = line.strip()
        if stripped.startswith("Usage:") or stripped.startswith("-") or stripped.startswith("/"):
            found.update(SWITCH.findall(line))
    return found


def main():
    build, source = sys.argv[1], sys.argv[2]
    failures = []
    for program in PROGRAMS:
        if not os.path.exists(os.path.join(build, program, program)):
            continue
        with open(os.path.join(source, "docs", "man", program + ".1"), encoding="latin-1") as f:
            page = f.read()
        with open(os.path.join(source, "docs", program + ".md"), encoding="utf-8") as f:
            manual = f.read()
        first = page.splitlines()[0]
        if HEADING not in first:
            failures.append(f"{program}.1: heading {first!r} is not the suite's")
        see_also = page[page.find(".SH SEE ALSO"):]
        for other in PROGRAMS:
            if other == program:
                continue
            if f".BR {other} (1)" not in see_also:
                failures.append(f"{program}.1: SEE ALSO does not name {other}(1)")
            if f"({other}.md)" not in manual:
                failures.append(f"{program}.md does not name {other}")
        page_text = PlainText(page)
        for switch in sorted(switches_of(build, program)):
            for name, text in ((program + ".1", page_text), (program + ".md", manual)):
                if switch not in text and switch.lower() not in text:
                    failures.append(f"{name} does not describe {switch}, which --help shows")
    for failure in failures:
        print("FAIL:", failure)
    print(f"{len(PROGRAMS)} programs' manuals checked, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
