#!/usr/bin/env bash
# Sets up the machine, builds the release preset and runs the game.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

scripts/setup.sh
cmake --preset release
cmake --build --preset release -j"$(nproc)"

# --- Main job -----------------------------------------------------------------
# With a display: the game in a window. Without one: one line saying so, then the headless
# bot plays 60 s of game time, prints its summary, and a screenshot of the end is written.
game=build/release/app/stepfall
runner=build/release/app/stepfall-headless
if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
    exec "$game" "$@"
fi
echo "run.sh: no display found (DISPLAY and WAYLAND_DISPLAY are unset); playing headless instead"
"$runner" --bot --frames 2400
shot="${TMPDIR:-/tmp}/stepfall-screenshot.png"
"$game" --screenshot "$shot" --frames 2400 --bot
echo "run.sh: screenshot written to $shot"
