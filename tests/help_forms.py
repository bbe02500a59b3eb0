#!/usr/bin/env python3
"""Every program answers -h, --help and /? with one page and --version with
its version, exit code 0, nothing else written; any other spelling or a
second argument is read as the program's own command line.

usage: help_forms.py [--host windows] [--emulator=WORD...] VERSION PROGRAM...
(a Windows program, run through the emulator, ends its lines with CR LF)
"""
import os
import subprocess
import sys
import tempfile

HELP_FORMS = [["-h"], ["--help"], ["/?"]]
NOT_HELP = [["-H"], ["--HELP"], ["-help"], ["--help", "x"], ["x", "-h"], [" -h"], ["--version", "x"], ["-V"]]
BANNERS = {
    "litmover": b"Literal String Conversion Utility",
    "prjmaint": b"Veltrane Software's Program Maintenance Utility",
    "numshear": b"Line Number Removal Utility",
    "rejoin": b"Source Text Merging Program",
    "bassplit": b"Source Text Splitting Program",
    "basxref": b"Program Cross-Reference Utility",
}


EMULATOR = []
LINE_END = "\n"


def run(program, args):
    with tempfile.TemporaryDirectory() as work:
        result = subprocess.run(EMULATOR + [program] + args, cwd=work, stdin=subprocess.DEVNULL,
                                capture_output=True, timeout=60, start_new_session=True)
        return result, sorted(os.listdir(work))


def main():
    global LINE_END
    words = sys.argv[1:]
    while words and words[0].startswith("--"):
        option = words.pop(0)
        if option == "--host" and words.pop(0) == "windows":
            LINE_END = "\r\n"
        elif option.startswith("--emulator="):
            EMULATOR.append(option[len("--emulator="):])
    version, programs = words[0], words[1:]
    failures = []
    for program in programs:
        name = os.path.basename(program)
        if name.endswith(".exe"):
            name = name[:-4]
        pages = []
        for args in HELP_FORMS:
            result, files = run(program, args)
            where = f"{name} {args}"
            if result.returncode != 0:
                failures.append(f"{where}: exit code {result.returncode}")
            if result.stderr:
                failures.append(f"{where}: wrote to standard error: {result.stderr[:80]!r}")
            if files:
                failures.append(f"{where}: wrote files {files}")
            if not result.stdout.strip():
                failures.append(f"{where}: no page")
            elif name in BANNERS and not result.stdout.startswith((b"Usage: ", b"Syntax: ")):
                failures.append(f"{where}: no usage line: {result.stdout[:80]!r}")
            pages.append(result.stdout)
        if len(set(pages)) != 1:
            failures.append(f"{name}: the help forms give different pages")
        result, files = run(program, ["--version"])
        expected = f"{name} (qbtools) {version}{LINE_END}".encode()
        if result.returncode != 0 or result.stdout != expected or result.stderr or files:
            failures.append(f"{name} --version: exit {result.returncode}, {result.stdout!r}, {result.stderr!r}")
        # What the other spellings do is each program's own command line;
        # only the programs whose banner is known are run with them.
        banner = BANNERS.get(name)
        for args in NOT_HELP if banner is not None else []:
            result, _ = run(program, args)
            if result.stdout in pages or result.stdout == expected:
                failures.append(f"{name} {args}: answered as a help request")
            elif banner not in result.stdout:
                failures.append(f"{name} {args}: not run as a command line: {result.stdout[:80]!r}")
    for failure in failures:
        print("FAIL:", failure)
    print(f"{len(programs)} programs checked, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
