#!/usr/bin/env python3
"""The programs at a real terminal (a pseudo-terminal): questions reach the
person when standard output is redirected, each shown once, with the answer
readable; Ctrl-C at NUMSHEAR's backup question ends the program with the
module and its backup untouched and the terminal restored.

usage: terminal_test.py BIN_DIR MAKE_ODB
  BIN_DIR holds litmover/, numshear/ and rejoin/ with their programs.
"""
import fcntl
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import termios
import time

WAIT = 30  # seconds for anything to appear: generous for a loaded machine

ODB_TABLE = """module ONE.BAS
module TWO.BAS
symbol 10 4 1 1
symbol 20 4 2 1
"""
MODULES = {"ONE.BAS": b"10 PRINT 1\r\n", "TWO.BAS": b"20 PRINT 2\r\n",
           "ONE.BAK": b"old backup of one\r\n", "TWO.BAK": b"old backup of two\r\n"}
BANNER = b"Line Number Removal Utility\n"
ONE_QUESTION = b"Backup file `ONE.BAK' already exists.  Overwrite it [Y/N]? "
TWO_QUESTION = b"Backup file `TWO.BAK' already exists.  Overwrite it [Y/N]? "


class Terminal:
    """A program with standard input (and what else is asked) on a
    pseudo-terminal that is its controlling terminal."""

    def __init__(self, argv, cwd, stdout_file, stderr_file):
        self.master, slave = os.openpty()
        self.slave = os.dup(slave)  # kept to look at the terminal's modes afterwards
        self.seen = b""
        self.stdout_path = os.path.join(cwd, "..", "stdout.log")
        self.stderr_path = os.path.join(cwd, "..", "stderr.log")
        out = open(self.stdout_path, "wb") if stdout_file else slave
        err = open(self.stderr_path, "wb") if stderr_file else slave

        def controlling_terminal():
            os.setsid()
            fcntl.ioctl(0, termios.TIOCSCTTY, 0)

        self.process = subprocess.Popen(argv, cwd=cwd, stdin=slave, stdout=out, stderr=err,
                                        preexec_fn=controlling_terminal)
        os.close(slave)
        for stream in (out, err):
            if stream is not slave:
                stream.close()

    def read(self, seconds):
        end = time.time() + seconds
        while time.time() < end:
            ready, _, _ = select.select([self.master], [], [], 0.05)
            if ready:
                try:
                    chunk = os.read(self.master, 4096)
                except OSError:
                    return
                if not chunk:
                    return
                self.seen += chunk
                # A cursor position query gets an answer, as a terminal gives.
                if b"\033[6n" in chunk:
                    os.write(self.master, b"\033[5;1R")
            elif self.process.poll() is not None:
                return

    def expect(self, text):
        end = time.time() + WAIT
        while text not in self.seen and time.time() < end and self.process.poll() is None:
            self.read(0.1)
        self.read(0.1)
        if text not in self.seen:
            raise AssertionError(f"the terminal never showed {text!r}; it showed {self.seen!r}")

    def send(self, keys, pause=0.3):
        os.write(self.master, keys)
        self.read(pause)

    def finish(self):
        try:
            code = self.process.wait(WAIT)
        except subprocess.TimeoutExpired:
            self.process.kill()
            raise AssertionError(f"no end; the terminal showed {self.seen!r}")
        self.read(0.2)
        modes = termios.tcgetattr(self.slave)[3]
        os.close(self.slave)
        os.close(self.master)
        return code, modes

    def stdout(self):
        with open(self.stdout_path, "rb") as f:
            return f.read()


def database_dir(root, make_odb):
    work = os.path.join(root, "work")
    os.makedirs(work)
    table = os.path.join(root, "PROG.ODB.table")
    with open(table, "w") as f:
        f.write(ODB_TABLE)
    subprocess.run([sys.executable, make_odb, table, os.path.join(work, "PROG.ODB")], check=True)
    for name, data in MODULES.items():
        with open(os.path.join(work, name), "wb") as f:
            f.write(data)
    return work


def files(work):
    result = {}
    for name in sorted(os.listdir(work)):
        with open(os.path.join(work, name), "rb") as f:
            result[name] = f.read()
    return result


def check(condition, message):
    if not condition:
        raise AssertionError(message)


def numshear_answers_on_the_terminal(bin_dir, root, make_odb):
    """Standard output to a log: both questions on the terminal, each once,
    with the answer after it; ignored keys show nothing."""
    work = database_dir(root, make_odb)
    t = Terminal([os.path.join(bin_dir, "numshear", "numshear"), "PROG"], work, True, False)
    t.expect(ONE_QUESTION)
    t.send(b"\033x~")
    t.send(b"y")
    t.expect(TWO_QUESTION)
    t.send(b"n")
    code, _ = t.finish()
    check(code == 0, f"exit code {code}")
    check(t.seen == ONE_QUESTION + b"Y\r\n" + TWO_QUESTION + b"N\r\n", f"terminal showed {t.seen!r}")
    check(t.stdout().startswith(BANNER) and t.stdout().endswith(
        ONE_QUESTION + b"Y\n" + TWO_QUESTION + b"N\n"), f"log {t.stdout()!r}")
    after = files(work)
    check(after["ONE.BAK"] == MODULES["ONE.BAS"], "ONE.BAK is not the old module")
    check(after["TWO.BAK"] == MODULES["TWO.BAK"], "TWO.BAK was changed after N")


def numshear_name_question_on_the_terminal(bin_dir, root, make_odb):
    work = database_dir(root, make_odb)
    t = Terminal([os.path.join(bin_dir, "numshear", "numshear")], work, True, False)
    t.expect(b"Object Database Name: ")
    t.send(b"prog\r")
    t.expect(ONE_QUESTION)
    t.send(b"n")
    t.expect(TWO_QUESTION)
    t.send(b"n")
    code, _ = t.finish()
    check(code == 0, f"exit code {code}")
    check(t.seen.count(b"Object Database Name: ") == 1, f"terminal showed {t.seen!r}")
    check(t.seen.startswith(b"Object Database Name: prog\r\n" + ONE_QUESTION), f"terminal showed {t.seen!r}")


def numshear_ctrl_c_at_the_question(bin_dir, root, make_odb):
    """Esc is passed over; Ctrl-C ends the program as an interrupt, before
    any rename, with the terminal back in its normal modes and nothing left
    behind; a termination signal from outside restores the terminal too."""
    endings = [("ctrl-c", True, signal.SIGINT), ("ctrl-c", False, signal.SIGINT),
               ("sigterm", True, signal.SIGTERM)]
    for ending, redirected, expected in endings:
        work = database_dir(os.path.join(root, f"{ending}{redirected}"), make_odb)
        before = files(work)
        t = Terminal([os.path.join(bin_dir, "numshear", "numshear"), "PROG"], work, redirected, False)
        t.expect(ONE_QUESTION)
        t.send(b"\033")
        check(t.process.poll() is None, "Esc ended the program")
        if ending == "ctrl-c":
            t.send(b"\x03")
        else:
            t.process.send_signal(signal.SIGTERM)
        code, modes = t.finish()
        where = f"{ending}, standard output {'redirected' if redirected else 'the terminal'}"
        check(code == -expected, f"{where}: exit code {code}")
        after = files(work)
        check(all(after.get(name) == data for name, data in before.items()), f"{where}: files changed")
        # Ctrl-C at a question gives up what was begun; a signal from outside
        # is a kill, which may leave an unfinished new text (never committed).
        if ending == "ctrl-c":
            check(sorted(after) == sorted(before), f"{where}: left {sorted(set(after) - set(before))}")
        for flag in ("ICANON", "ECHO", "ISIG"):
            check(modes & getattr(termios, flag), f"{where}: terminal left without {flag}")
        check(t.seen.count(ONE_QUESTION) == 1, f"{where}: terminal showed {t.seen!r}")


def enter_at_the_question(program, work, question, stdout_file, stderr_file):
    """Runs the program, waits for its question and answers it with Enter;
    the terminal, after the program's end, and the exit code."""
    os.makedirs(work)
    t = Terminal([program], work, stdout_file, stderr_file)
    t.expect(question)
    t.send(b"\r")
    code, _ = t.finish()
    check(t.seen.count(question) == 1, f"terminal showed {t.seen!r}")
    return t, code


def rejoin_question_once(bin_dir, root, make_odb):
    """The name question on the terminal, with standard output redirected
    (and then in the log too) or on the terminal itself: shown once."""
    question = b"Source file name: "
    for redirected in (True, False):
        t, code = enter_at_the_question(os.path.join(bin_dir, "rejoin", "rejoin"),
                                        os.path.join(root, f"work{redirected}"), question, redirected, False)
        check(code == 0, f"exit code {code}")
        if redirected:
            check(t.seen == question + b"\r\n", f"terminal showed {t.seen!r}")
            check(t.stdout().endswith(question + b"\n"), f"log {t.stdout()!r}")


def litmover_question_once(bin_dir, root, make_odb):
    """LITMOVER writes its questions to the screen as well: with the screen
    on the terminal the question is not shown a second time; without it,
    it is shown once."""
    for stderr_file in (False, True):
        _, code = enter_at_the_question(os.path.join(bin_dir, "litmover", "litmover"),
                                        os.path.join(root, f"work{stderr_file}"),
                                        b"Source File Name [.BAS]: ", True, stderr_file)
        check(code == 1, f"exit code {code}")


TESTS = [numshear_answers_on_the_terminal, numshear_name_question_on_the_terminal,
         numshear_ctrl_c_at_the_question, rejoin_question_once, litmover_question_once]


def main():
    bin_dir, make_odb = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    failures = 0
    for test in TESTS:
        root = tempfile.mkdtemp(prefix="terminal-")
        try:
            test(bin_dir, root, make_odb)
            print(f"ok   {test.__name__}")
        except AssertionError as error:
            failures += 1
            print(f"FAIL {test.__name__}: {error}")
        finally:
            shutil.rmtree(root, ignore_errors=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
