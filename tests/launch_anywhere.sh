#!/usr/bin/env bash
# Starts a copy of the game from a given working directory under the
# current display and checks that its window comes up without the
# toolkit's error box, which is what a picture that cannot be found opens.
#   launch_anywhere.sh BUILD-DIR MODE WORKDIR
# MODE: build (the built program), install (cmake --install into a temp
# prefix) or deb (the package, unpacked with dpkg-deb -x).
set -euo pipefail
build=$1 mode=$2 workdir=$3
tmp=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$tmp"' EXIT
pid=""

case "$mode" in
  build) program="$build/blackjack" ;;
  install)
    cmake --install "$build" --prefix "$tmp/usr" >/dev/null
    program="$tmp/usr/bin/blackjack" ;;
  deb)
    (cd "$build" && cpack -G DEB -B "$tmp/pkg" >/dev/null)
    dpkg-deb -x "$tmp"/pkg/*.deb "$tmp/root"
    program="$tmp/root/usr/bin/blackjack" ;;
  *) echo "unknown mode $mode"; exit 2 ;;
esac

cd "$workdir"
"$program" &
pid=$!

windows() { xwininfo -root -tree 2>/dev/null | grep -E '^ +0x' || true; }
for _ in $(seq 50); do
  windows | grep -q '"Blackjack": ("blackjack"' && break
  sleep 0.2
done
sleep 1  # a load failure is reported once the event loop runs
list=$(windows)
kill -0 "$pid" || { echo "FAIL: the program ended"; exit 1; }
grep -q '"Blackjack": ("blackjack"' <<<"$list" || { echo "FAIL: no main window"; exit 1; }
if grep -q '"Blackjack Error"' <<<"$list"; then
  echo "FAIL: the toolkit reported an error (a picture was not found)"; exit 1
fi
echo "PASS: $mode copy started from $workdir with its pictures"
