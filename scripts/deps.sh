#!/usr/bin/env bash
# Installs the Debian packages the game and its tests need, only when one is missing.
set -euo pipefail
packages=(build-essential cmake pkg-config libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
          libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libcurl4-openssl-dev libssl-dev fonts-dejavu-core
          libfontconfig-dev zlib1g-dev xvfb xauth x11-utils libxtst6 libxdamage1 python3 clang-format
          clang libclang-rt-14-dev desktop-file-utils appstream)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "${missing[@]}"
