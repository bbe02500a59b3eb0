#!/usr/bin/env bash
# Builds the suite and runs LITMOVER's trial run on the bundled example in
# examples/, then shows what it wrote.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build/release -j"$(nproc 2>/dev/null || echo 2)" >/dev/null
cd examples
status=0
../build/release/litmover/litmover LITMOVER || status=$?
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
