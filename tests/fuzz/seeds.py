#!/usr/bin/env python3
"""Writes the seed inputs of each fuzz target from the golden cases' input
files (and from the QuickBASIC corpus when it is there), in the form each
target reads: SEEDS/<target>/<case>-<file>."""
import pathlib
import re
import sys

SPLIT_SEPARATOR = b"\0SPL\0"  # as rejoin_merge.cpp splits its input


def inputs(cases, program, suffix):
    for path in sorted(cases.glob(f"{program}/*/in/**/*")):
        if path.is_file() and path.suffix.upper() == suffix:
            yield path.relative_to(cases / program).parts[0], path


def litmover_prefix(case_dir):
    """MinLength and MaxLiterals as the case's command tail gives them."""
    minimum, maximum = 5, 0
    args = case_dir / "args"
    if args.is_file():
        fields = args.read_bytes().decode("latin-1").split(",")
        numbers = [int(m.group()) if (m := re.match(r"\s*\d+", f)) else None for f in fields[4:6]]
        if len(numbers) > 0 and numbers[0] is not None:
            minimum = min(numbers[0], 255)
        if len(numbers) > 1 and numbers[1] is not None and numbers[1] <= 255:
            maximum = numbers[1]
    return bytes([minimum, maximum])


def main():
    cases, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    corpus = pathlib.Path(sys.argv[3]) if len(sys.argv) > 3 else None
    seeds = {"prjmaint_description": {}, "numshear_database": {}, "rejoin_merge": {}, "litmover_conversion": {}}
    for case, path in inputs(cases, "prjmaint", ".MAK"):
        seeds["prjmaint_description"][f"{case}-{path.name}"] = path.read_bytes()
    for case, path in inputs(cases, "numshear", ".ODB"):
        seeds["numshear_database"][f"{case}-{path.name}"] = path.read_bytes()
    for case, path in inputs(cases, "rejoin", ".SPL"):
        source = path.with_suffix(".BAS")
        if source.is_file():
            seeds["rejoin_merge"][f"{case}-{path.stem}"] = source.read_bytes() + SPLIT_SEPARATOR + path.read_bytes()
    for case, path in inputs(cases, "litmover", ".BAS"):
        prefix = litmover_prefix(cases / "litmover" / case)
        seeds["litmover_conversion"][f"{case}-{path.name}"] = prefix + path.read_bytes()
    if corpus is not None and corpus.is_dir():
        for index, path in enumerate(sorted(p for p in corpus.rglob("*") if p.suffix.upper() == ".BAS")):
            text = path.read_bytes()
            seeds["litmover_conversion"][f"corpus-{index}"] = bytes([5, 0]) + text
            seeds["rejoin_merge"][f"corpus-{index}"] = text
    for target, files in seeds.items():
        folder = out / target
        folder.mkdir(parents=True, exist_ok=True)
        for name, data in files.items():
            (folder / name).write_bytes(data)
        print(f"{target}: {len(files)} seeds")


if __name__ == "__main__":
    main()
