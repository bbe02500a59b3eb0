#!/usr/bin/env bash
# Installs, from Debian's packages, what building and testing need and the
# machine lacks. Uses sudo when not run as root. "deps.sh windows": what the
# Windows cross build and its tests under Wine need. "deps.sh package": also
# lintian, which checks the Debian package.
set -euo pipefail
if [ "${1:-}" = windows ]; then
  packages=(cmake make python3 g++-mingw-w64-x86-64 googletest wine wine64 unzip groff-base)
else
  packages=(cmake make g++ pkg-config python3 libgtest-dev libgmock-dev libunicorn-dev
            libgettextpo-dev gettext
            dosbox nasm clang libclang-rt-14-dev man-db dpkg-dev file bash dash coreutils util-linux)
fi
[ "${1:-}" = package ] && packages+=(lintian)
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
