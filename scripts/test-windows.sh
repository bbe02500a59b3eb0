#!/usr/bin/env bash
# Cross-builds the suite for 64-bit Windows with MinGW-w64 and runs every
# test that holds there (unit tests and golden cases) through Wine, in a Wine
# prefix of the build's own. Prints how long the leg took.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh windows
start=$(date +%s)
jobs=$(nproc 2>/dev/null || echo 2)
build=build/windows
export WINEDEBUG=-all
export WINEPREFIX="$PWD/$build/wineprefix"
cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release
# The first start of Wine makes the prefix; once, before anything runs.
mkdir -p "$WINEPREFIX"
wineboot --init >/dev/null 2>&1 || true
cmake --build "$build" -j"$jobs"
status=0
# Wine under a full machine now and then fails to start a process at all
# (CreateProcess: "system error 1359"): a failed test gets one more run, so
# only a failure that repeats fails the leg.
ctest --test-dir "$build" --output-on-failure -j"$jobs" --repeat until-pass:2 || status=$?
# The zip for Windows users; from where it unpacks, LITMOVER converts the
# example.
(cd "$build" && cpack -G ZIP >/dev/null)
unpacked=$(mktemp -d)
unzip -q "$build"/qbtools-*-windows-x64.zip -d "$unpacked"
cp examples/LOANCALC.BAS "$unpacked"
if (cd "$unpacked" && wine ./*/bin/litmover.exe 'LOANCALC;' >/dev/null) &&
   [ -s "$unpacked/LOANCALC.OB\$" ] && [ -f "$unpacked"/*/bin/LMKRNL.OBJ ] && [ -f "$unpacked"/*/README.md ]; then
  echo "The zip: $(unzip -Z1 "$build"/qbtools-*-windows-x64.zip | grep -c .) entries; its LITMOVER converts the example."
else
  echo "The zip or its LITMOVER failed."
  status=1
fi
# Every text file of the zip has CR LF line ends only; what is not text
# (the programs, LMKRNL.OBJ) is as the build wrote it.
python3 - "$unpacked" "$build/litmover/LMKRNL.OBJ" <<'EOF' || status=1
import pathlib, re, sys
top = next(p for p in pathlib.Path(sys.argv[1]).iterdir() if p.is_dir())
text = re.compile(r"\.(md|txt|BAS|MAK|ASM|BI|TXT)$")
bad, texts = [], 0
for path in sorted(top.rglob("*")):
    if not path.is_file() or not text.search(path.name):
        continue
    data = path.read_bytes()
    texts += 1
    if data.count(b"\n") != data.count(b"\r\n") or b"\r\n" not in data:
        bad.append(f"not CR LF throughout: {path.relative_to(top)}")
if (top / "bin" / "LMKRNL.OBJ").read_bytes() != pathlib.Path(sys.argv[2]).read_bytes():
    bad.append("bin/LMKRNL.OBJ is not the file the build wrote")
if not any(p.suffix == ".txt" for p in (top / "doc").iterdir()):
    bad.append("no manual page as text in doc/")
for line in bad:
    print("The zip:", line)
if not bad:
    print(f"The zip: {texts} text files, all CR LF; LMKRNL.OBJ as built.")
sys.exit(1 if bad else 0)
EOF
rm -rf "$unpacked"
wineserver -k >/dev/null 2>&1 || true
echo "Windows leg: $(( $(date +%s) - start )) s"
exit $status
