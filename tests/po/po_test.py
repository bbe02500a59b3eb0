#!/usr/bin/env python3
"""PO templates and merges with gettext's own tools, and over the corpus.

  po_test.py BIN_DIR [CORPUS]

BIN_DIR holds bassplit/ and rejoin/ of a build. The checks:
  - a template of CP437 and CP850 texts passes msgfmt --check, msginit and
    msgmerge take it;
  - the worked example of the manuals: template, msginit, a translation,
    merged; the source changed, a new template, msgmerge, merged again;
  - an untranslated file and one with every text translated to itself
    (msgen) give the source back byte for byte;
  - over the corpus (skipped when it is absent): template, every entry
    translated to itself, merged, byte for byte the merge of the unedited
    split file, and msgfmt --check takes every template.
"""
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile

BIN = pathlib.Path(sys.argv[1])
CORPUS = pathlib.Path(sys.argv[2]) if len(sys.argv) > 2 else None
BASSPLIT = BIN / "bassplit" / "bassplit"
REJOIN = BIN / "rejoin" / "rejoin"
failures = []


def run(args, cwd, expect=0):
    result = subprocess.run([str(a) for a in args], cwd=cwd, capture_output=True, stdin=subprocess.DEVNULL)
    if result.returncode != expect:
        failures.append(f"{' '.join(map(str, args))} in {cwd}: exit {result.returncode}, expected {expect}\n"
                        + result.stdout.decode(errors="replace") + result.stderr.decode(errors="replace"))
    return result


def check(condition, what):
    if not condition:
        failures.append(what)


def crlf(lines):
    return b"".join(line + b"\r\n" for line in lines)


def translate(po, translations):
    """Fills msgstr "" of the entries whose msgid is a key (UTF-8 texts)."""
    text = po.read_text(encoding="utf-8")
    for msgid, msgstr in translations.items():
        old = f'msgid "{msgid}"\nmsgstr ""\n'
        check(old in text, f"{po.name} has no empty entry for {msgid!r}")
        text = text.replace(old, f'msgid "{msgid}"\nmsgstr "{msgstr}"\n')
    po.write_text(text, encoding="utf-8")


def gettext_tools(work):
    for page, source in ((437, crlf([b"' \x82crit le menu", b'PRINT "\xc9\xcd\xbb \xba Men\xa3 \xba"    \' cadre',
                                     b'PRINT "\xba Men\xa3 \xba"'])),
                         (850, crlf([b"' Gr\x81\xe1e", b'PRINT "\xb5rger \xd0 \xe7"']))):
        folder = work / f"tools{page}"
        folder.mkdir()
        (folder / "PROG.BAS").write_bytes(source)
        run([BASSPLIT, "/PO", f"/CP:{page}", "PROG"], folder)
        run(["msgfmt", "--check", "-o", "/dev/null", "PROG.POT"], folder)
        run(["msginit", "--no-translator", "-l", "fr", "-i", "PROG.POT", "-o", "fr.po"], folder)
        check(f"X-DOS-Code-Page: CP{page}" in (folder / "fr.po").read_text(encoding="utf-8"),
              f"msginit dropped the code page of CP{page}")
        run(["msgfmt", "--check", "-o", "/dev/null", "fr.po"], folder)
        run(["msgmerge", "--quiet", "-o", "merged.po", "fr.po", "PROG.POT"], folder)
        run(["msgfmt", "--check", "-o", "/dev/null", "merged.po"], folder)


def worked_example(work):
    folder = work / "example"
    folder.mkdir()
    source = folder / "MENU.BAS"
    source.write_bytes(crlf([b"' The menu", b'PRINT "\xc9\xcd Menu \xcd\xbb"', b'INPUT "Your choice"; C$   \' ask',
                             b'PRINT "Bye"']))
    run([BASSPLIT, "/PO", "MENU"], folder)
    run(["msginit", "--no-translator", "-l", "de", "-i", "MENU.POT", "-o", "de.po"], folder)
    # Untranslated: the source comes back as it was.
    run([REJOIN, "/PO:de.po", "MENU"], folder)
    check((folder / "MENU.TRN").read_bytes() == source.read_bytes(), "an untranslated file changed the source")
    translate(folder / "de.po", {" The menu": " Das Menü", "╔═ Menu ═╗": "╔═ Menü ═╗", "Your choice": "Ihre Wahl",
                                 "Bye": "Tschüs"})
    run([REJOIN, "/PO:de.po", "MENU"], folder)
    check((folder / "MENU.TRN").read_bytes() ==
          crlf([b"' Das Men\x81", b'PRINT "\xc9\xcd Men\x81 \xcd\xbb"', b'INPUT "Ihre Wahl"; C$     \' ask',
                b'PRINT "Tsch\x81s"']), "the translation was not merged as expected: "
          + repr((folder / "MENU.TRN").read_bytes()))
    # The source changes: a line in front, a text changed. msgmerge keeps the
    # translations, marks the changed one fuzzy, and the merge takes the rest.
    source.write_bytes(crlf([b"' The menu", b"CLS", b'PRINT "\xc9\xcd Menu \xcd\xbb"', b'INPUT "Your choices"; C$',
                             b'PRINT "Bye"']))
    run([BASSPLIT, "/PO", "MENU"], folder)
    run(["msgmerge", "--quiet", "--update", "--backup=none", "de.po", "MENU.POT"], folder)
    updated = (folder / "de.po").read_text(encoding="utf-8")
    check("#: MENU.BAS:3\n" in updated and "#, fuzzy" in updated, "msgmerge did not move and mark the entries")
    run([REJOIN, "/PO:de.po", "MENU"], folder)
    check((folder / "MENU.TRN").read_bytes() ==
          crlf([b"' Das Men\x81", b"CLS", b'PRINT "\xc9\xcd Men\x81 \xcd\xbb"', b'INPUT "Your choices"; C$',
                b'PRINT "Tsch\x81s"']), "the merge after msgmerge: " + repr((folder / "MENU.TRN").read_bytes()))


def through_both(folder, name):
    """The merge of the unedited split file and of the template translated
    to itself; the merged bytes of each."""
    stem = name.split(".")[0].upper()
    split = run([BASSPLIT, name], folder)
    run([REJOIN, name], folder, expect=split.returncode)
    by_split = (folder / f"{stem}.TRN").read_bytes()
    run([BASSPLIT, "/PO", name], folder, expect=split.returncode)
    run(["msgfmt", "--check", "-o", "/dev/null", f"{stem}.POT"], folder)
    run(["msgen", "--force-po", "-o", "SELF.PO", f"{stem}.POT"], folder)
    run([REJOIN, "/PO:SELF.PO", name], folder, expect=split.returncode)
    by_po = (folder / f"{stem}.TRN").read_bytes()
    return by_split, by_po


def round_trips(work):
    folder = work / "self"
    folder.mkdir()
    source = crlf([b"REM \x82\x85\x87", b'PRINT "\xc9\xcd\xbb", "\xc9\xcd\xbb"; ""   \' \xb3 x \xb3',
                   b'A$ = "Tab\there" + CHR$(34)', b'DATA "a", b', b'PRINT "Long line _', b'"'])
    (folder / "PROG.BAS").write_bytes(source)
    by_split, by_po = through_both(folder, "PROG")
    check(by_split == source, "the split file's round trip changed the source")
    check(by_po == source, "the template translated to itself changed the source: " + repr(by_po))


def corpus(work):
    if CORPUS is None or not CORPUS.is_dir():
        print("corpus: skipped, not there")
        return 0
    sources = sorted(p for p in CORPUS.rglob("*") if p.suffix.upper() == ".BAS" and p.is_file())
    for number, path in enumerate(sources):
        folder = work / f"corpus{number}"
        folder.mkdir()
        shutil.copyfile(path, folder / "PROG.BAS")
        before = len(failures)
        by_split, by_po = through_both(folder, "PROG")
        check(by_split == by_po, f"{path}: the PO merge differs from the split file's")
        if len(failures) > before:
            failures.append(f"(in {path})")
        shutil.rmtree(folder)
    print(f"corpus: {len(sources)} sources")
    return len(sources)


def main():
    missing = [tool for tool in ("msgfmt", "msginit", "msgmerge", "msgen") if shutil.which(tool) is None]
    if missing:
        print("gettext's tools are missing (Debian: gettext):", " ".join(missing))
        return 1 if os.environ.get("CI") else 77
    with tempfile.TemporaryDirectory() as temporary:
        work = pathlib.Path(temporary)
        os.environ["LC_ALL"] = "C.UTF-8"
        gettext_tools(work)
        worked_example(work)
        round_trips(work)
        corpus(work)
    for failure in failures:
        print("FAILED:", failure)
    print(f"{0 if failures else 1} passed, {1 if failures else 0} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
