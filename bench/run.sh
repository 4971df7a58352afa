#!/usr/bin/env bash
# Builds the benchmark and prints its table; extra arguments go to the
# report (--runs N start-ups each, --games N games of clicks).
# BENCH_BUILD_DIR picks the build folder (default: build/ in the tree).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${BENCH_BUILD_DIR:-$root/build}"
mkdir -p "$build"
log="$build/bench-build.log"
if [[ ! -f "$build/CMakeCache.txt" ]]; then
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >"$log" 2>&1 || { cat "$log"; exit 1; }
fi
cmake --build "$build" -j"$(nproc)" \
  --target bench_report bench_start_game bench_start_floor bench_clicks >"$log" 2>&1 \
  || { cat "$log"; exit 1; }
exec "$root/bench/with_display.sh" "$build/bench/bench_report" "$@"
