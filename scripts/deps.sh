#!/usr/bin/env bash
# Installs, from Debian's packages, what building and testing need and the
# machine lacks. Uses sudo when not run as root.
set -euo pipefail
packages=(cmake make g++ pkg-config python3 libgtest-dev libgmock-dev libunicorn-dev
          dosbox nasm clang libclang-rt-14-dev man-db dpkg-dev file)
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
