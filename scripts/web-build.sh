#!/usr/bin/env bash
# Builds the browser game (Release, offline) with Debian's em++ into build/web/:
# index.html, stepfall.js and stepfall.wasm. The em++ dependency prefix (Box2D built from
# Debian's source, nlohmann-json) comes from scripts/wasm-deps.sh, or from
# STEPFALL_WASM_PREFIX when set.
#
# Usage: scripts/web-build.sh [OUT_DIR]     (default: build/web)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="${1:-$root/build/web}"
work="$root/build/web-cmake"
mkdir -p "$out" "$work"
out="$(cd "$out" && pwd)"

if ! command -v em++ >/dev/null 2>&1; then
    echo "web-build: em++ not found (package emscripten; run scripts/setup.sh)" >&2
    exit 1
fi

# Debian's em++ runs on node and finds its modules here. Its config freezes the system cache,
# which users cannot write: use a cache of our own that the first build fills (offline).
export NODE_PATH=/usr/share/nodejs
export EM_CACHE="$work/cache"
export EM_FROZEN_CACHE=

prefix="${STEPFALL_WASM_PREFIX:-}"
if [[ -z $prefix ]]; then
    prefix="$root/build/wasm-deps"
    "$root/scripts/wasm-deps.sh" "$prefix"
fi

emcmake cmake -S "$root" -B "$work/build" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DSTEPFALL_TESTS=OFF -DSTEPFALL_BENCH=OFF -DSTEPFALL_WERROR=ON >"$work/configure.log" \
    || { cat "$work/configure.log" >&2; exit 1; }
cmake --build "$work/build" --target stepfall-web -j"$(nproc)"

cp "$work/build/app/stepfall.js" "$work/build/app/stepfall.wasm" "$out/"
cp "$root/app/web/index.html" "$out/index.html"
echo "web-build: $out/index.html, stepfall.js ($(stat -c %s "$out/stepfall.js") bytes), stepfall.wasm ($(stat -c %s "$out/stepfall.wasm") bytes)"
