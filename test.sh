#!/usr/bin/env bash
# Set up, build and run the whole test suite: the normal build, then the
# same tests built with AddressSanitizer and UBSan (under Xvfb when there
# is no display). Arguments go to both CTest runs.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
"$root/scripts/setup.sh" --test
"$root/scripts/setup.sh" --sanitize
if [[ -z "${DISPLAY:-}" ]]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$root/scripts/run_tests.sh" "$@"
fi
exec "$root/scripts/run_tests.sh" "$@"
