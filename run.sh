#!/usr/bin/env bash
# Sets up the machine, builds the release preset and runs the game.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

scripts/setup.sh
cmake --preset release
cmake --build --preset release -j"$(nproc)"

# --- Main job -----------------------------------------------------------------
# The headless runner plays a bot run; replace this block when the main job changes.
game=build/release/app/stepfall-headless
if [[ ! -x "$game" ]]; then
    echo "run.sh: the game is not built yet ($game is missing)" >&2
    exit 1
fi
exec "$game" --bot --frames 2400 "$@"
