#!/usr/bin/env bash
# The em++ build, run: builds the dependencies (scripts/wasm-deps.sh), the headless runner and
# the test programs with the `wasm` CMake preset (em++, -fwasm-exceptions, Release, -Werror), and
# runs the engine, game, content and app suites under node.
#
# Usage: scripts/wasm-test.sh [-jN]
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
jobs="${1:--j$(nproc)}"

scripts/wasm-deps.sh
cmake --preset wasm > /dev/null
cmake --build --preset wasm "$jobs"
ctest --preset wasm "$jobs" --output-on-failure -L 'engine|game|content|app'
