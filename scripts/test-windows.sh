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
rm -rf "$unpacked"
wineserver -k >/dev/null 2>&1 || true
echo "Windows leg: $(( $(date +%s) - start )) s"
exit $status
