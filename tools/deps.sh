#!/usr/bin/env bash
# Installs the Debian packages the build needs, only when one is missing.
# Usage: tools/deps.sh build|play|test|fuzz
set -euo pipefail
packages=(cmake g++ make pkg-config
  libsqlite3-dev libplist-dev libzip-dev libcurl4-openssl-dev nlohmann-json3-dev
  libfreetype-dev libpng-dev libjpeg62-turbo-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  fonts-wqy-microhei sox libsox-fmt-mp3)
case "${1:-build}" in
  test) packages+=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth python3 zip clang-16 libclang-rt-16-dev llvm-16) ;;
  fuzz) packages+=(clang-16 libclang-rt-16-dev llvm-16 zip) ;;
  play) ;;
esac
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  $sudo_cmd apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y --no-install-recommends "${missing[@]}"
fi
