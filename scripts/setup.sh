#!/usr/bin/env bash
# Installs what building (and, with --test, testing) the game needs on
# Debian, then configures and builds it (--sanitize: the sanitizer build
# in build-sanitize). Quiet when there is nothing to do.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

build="$root/build"
config=()
packages=(cmake g++ make pkg-config libwxgtk3.2-dev fonts-liberation)
if [[ "${1:-}" == --sanitize ]]; then
  build="$root/build-sanitize"
  config=(-DBLACKJACK_SANITIZE=ON -DBLACKJACK_BENCH=OFF)
fi
if [[ "${1:-}" == --test || "${1:-}" == --sanitize ]]; then
  # xwininfo (x11-utils) watches the launched program's windows; dpkg-dev
  # and file let the package test work out the .deb's dependencies.
  packages+=(xvfb xauth x11-utils googletest libgtest-dev libbenchmark-dev dpkg-dev file valgrind)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [[ $(id -u) -eq 0 ]] || sudo="sudo"
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

log="$build/build.log"
mkdir -p "$build"
if [[ ! -f "$build/CMakeCache.txt" ]]; then
  cmake -S "$root" -B "$build" "${config[@]}" >"$log" 2>&1 || { cat "$log"; exit 1; }
fi
cmake --build "$build" -j"$(nproc)" >"$log" 2>&1 || { cat "$log"; exit 1; }
