#!/usr/bin/env bash
# Runs CTest in the normal and the sanitizer build (both already built).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

echo "== tests"
(cd "$root/build" && ctest --output-on-failure "$@")

echo "== tests under AddressSanitizer and UBSan"
# Leaks are valgrind's job (the toolkit keeps caches to the end), and the
# launch and memcheck tests exercise the normal build.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd "$root/build-sanitize" && ctest --output-on-failure -E '^(launch_|memcheck)' "$@")
