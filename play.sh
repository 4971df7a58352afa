#!/usr/bin/env bash
# Set up, build and start the game.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
"$root/scripts/setup.sh"
# The program reads its pictures from images/ below the working directory.
cd "$root"
exec "$root/build/blackjack"
