#!/usr/bin/env bash
# Builds the Debian package (cpack -G DEB) from a release build and checks
# it: its contents and control fields, lintian (any error fails; warnings
# and notes are shown), and, installed, that the programs run and every
# manual page is found by man. The package is installed into the system with
# dpkg -i only in CI (QB_CI=1, as root); elsewhere it is unpacked into a
# temporary directory instead, so a developer's machine is left alone.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh package
jobs=$(nproc 2>/dev/null || echo 2)
build=build/package
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j"$jobs" >/dev/null
rm -f "$build"/qbtools_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/qbtools_*.deb)
echo "Built $deb"

programs=()
for page in docs/man/*.1; do programs+=("$(basename "$page" .1)"); done
contents=$(dpkg-deb -c "$deb")
for path in ./usr/share/qbtools/LMKRNL.OBJ ./usr/share/doc/qbtools/README.md \
            ./usr/share/doc/qbtools/copyright ./usr/share/doc/qbtools/changelog.gz; do
  grep -q " $path\$" <<<"$contents" || { echo "FAIL: $path is not in the package"; exit 1; }
done
for program in "${programs[@]}"; do
  for path in "./usr/bin/$program" "./usr/share/man/man1/$program.1.gz"; do
    grep -q " $path\$" <<<"$contents" || { echo "FAIL: $path is not in the package"; exit 1; }
  done
done
recommends=$(dpkg-deb -f "$deb" Recommends)
[[ ",$recommends," =~ ,\ ?dosbox[\ ,] ]] || { echo "FAIL: the package does not recommend dosbox: $recommends"; exit 1; }
description=$(dpkg-deb -f "$deb" Description)
for program in "${programs[@]}"; do
  grep -qw "$program" <<<"$description" || { echo "FAIL: the package description does not name $program"; exit 1; }
done
echo "lintian:"
lintian --fail-on error --display-info "$deb" || { echo "FAIL: lintian finds errors in the package"; exit 1; }

if [ "${QB_CI:-}" = 1 ] && [ "$(id -u)" -eq 0 ]; then
  # Slim Debian images leave manual pages out of every package; ours are
  # the point here.
  dpkg --path-include='/usr/share/man/man1/*' -i "$deb"
  root=/usr
  man_lookup=(man -w)
else
  echo "Not in CI as root: checking the package unpacked, not installed"
  unpacked=$(mktemp -d)
  trap 'rm -rf "$unpacked"' EXIT
  dpkg-deb -x "$deb" "$unpacked"
  root=$unpacked/usr
  man_lookup=(man -M "$root/share/man" -w)
fi
for program in "${programs[@]}"; do
  found=$("${man_lookup[@]}" "$program")
  echo "man -w $program: $found"
  [[ "$found" == */man1/"$program".1.gz ]] || { echo "FAIL: man finds no compressed page for $program"; exit 1; }
  "$root/bin/$program" --version
done
"$root/bin/litmover" --help | grep -qx "  $root/share/qbtools/LMKRNL.OBJ" ||
  { echo "FAIL: litmover --help does not name $root/share/qbtools/LMKRNL.OBJ"; exit 1; }
echo "The package is good."
