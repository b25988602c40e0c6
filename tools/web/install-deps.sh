#!/usr/bin/env bash
# Installs the Debian packages the web build needs, and a deb-src entry so that the libraries the
# game links can be built from Debian's own sources (nothing is downloaded from anywhere else).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
updated=0
src_list=/etc/apt/sources.list.d/woodshop-web-src.sources
old_list=/etc/apt/sources.list.d/woodshop-web-src.list
if [ ! -f "$src_list" ] && [ ! -f "$old_list" ]; then
  # The machine's own Debian sources, as source packages (Debian 12's deb822 file, or an older
  # one-line sources.list).
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed 's/^Types: .*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources | $sudo tee "$src_list" >/dev/null
  else
    grep '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' | $sudo tee "$old_list" >/dev/null
  fi
  $sudo apt-get update -qq
  updated=1
fi
mapfile -t wanted < <(grep -v '^\s*#' "$here/packages.txt" | grep -v '^\s*$')
missing=()
for p in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
[ $updated -eq 1 ] || $sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
