#!/usr/bin/env bash
# Runs a command where windows can open: as is under a desktop, on a
# private Xvfb when there is none (a server, CI, an ssh session).
set -euo pipefail
if [[ -n "${DISPLAY:-}" ]]; then
  exec "$@"
fi
command -v xvfb-run >/dev/null || { echo "no DISPLAY and no xvfb-run (apt-get install xvfb xauth)" >&2; exit 1; }
exec xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
