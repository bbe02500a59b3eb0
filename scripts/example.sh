#!/usr/bin/env bash
# The suite's main job on the bundled example, in one command: builds the
# suite, then runs the whole build of examples/ with PRJMAINT
# (examples/BUILD.MAK): LITMOVER on this host, then BC and LINK through
# DOSBox. Where BC.EXE and LINK.EXE are not on PATH, a stand-in DOS program
# (examples/standin/STANDIN.ASM, assembled with nasm) takes their place. The
# build runs in a copy of examples/ and shows what it wrote.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
scripts/deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build/release -j"$(nproc 2>/dev/null || echo 2)" >/dev/null
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp examples/LOANCALC.BAS examples/BUILD.MAK "$work"
cp build/release/litmover/LMKRNL.OBJ "$work"
mkdir "$work/bin"
if ! command -v BC.EXE >/dev/null || ! command -v LINK.EXE >/dev/null; then
  echo "(BC.EXE or LINK.EXE not on PATH: a stand-in DOS program plays both)"
  nasm -f bin -o "$work/bin/BC.COM" examples/standin/STANDIN.ASM
  cp "$work/bin/BC.COM" "$work/bin/LINK.COM"
fi
cd "$work"
status=0
env -u TMP -u TEMP PATH="$work/bin:$root/build/release/litmover:$PATH" "$root/build/release/prjmaint/prjmaint" BUILD.MAK || status=$?
echo
echo "==== written:"
ls -l --time-style=+%H:%M:%S | grep -v -e '^total' -e ' bin$'
for written in *.BA\$ *.BI\$; do
  [ -f "$written" ] || continue
  echo
  echo "==== $written"
  tr -d '\r' < "$written"
done
for written in *.OB\$; do
  [ -f "$written" ] || continue
  echo
  echo "==== $written ($(wc -c < "$written") bytes of OMF)"
  od -A x -t x1z "$written" | head -20
done
exit $status
