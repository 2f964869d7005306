#!/usr/bin/env bash
# Sets up the machine, builds the release preset and runs the game.
#   ./run.sh [stepfall flags]   the desktop game (headless bot play without a display)
#   ./run.sh web [PORT]         builds the browser game and serves it on 127.0.0.1 (default
#                               port 8080) until Ctrl+C; open the printed address
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

scripts/setup.sh
if [[ ${1:-} == web ]]; then
    scripts/web-build.sh
    exec node tests/web/serve.js build/web "${2:-8080}"
fi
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
