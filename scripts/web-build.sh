#!/usr/bin/env bash
# Builds the browser game (Release, offline) with Debian's em++ into build/web/: index.html,
# stepfall.js and stepfall.wasm, the service worker sw.js, the web app manifest and its icons
# (drawn by the native stepfall-icons of the release preset from the game's art), each text
# file and the module precompressed beside it (FILE.br, FILE.gz; scripts/web-pack.js). It uses
# the `wasm` CMake preset (build/wasm-release, shared with the wasm stage of test.sh) and its
# dependency prefix from scripts/wasm-deps.sh.
#
# Usage: scripts/web-build.sh [OUT_DIR]     (default: build/web)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
out="${1:-$root/build/web}"

if ! command -v em++ >/dev/null 2>&1; then
    echo "web-build: em++ not found (package emscripten; run scripts/setup.sh)" >&2
    exit 1
fi

scripts/wasm-deps.sh >/dev/null
cmake --preset wasm >/dev/null
cmake --build --preset wasm --target stepfall-web -j"$(nproc)"

[[ -f build/release/CMakeCache.txt ]] || cmake --preset release >/dev/null
cmake --build --preset release --target stepfall-icons -j"$(nproc)" >/dev/null

mkdir -p "$out"
cp build/wasm-release/app/stepfall.js build/wasm-release/app/stepfall.wasm "$out/"
cp app/web/index.html app/web/share.js app/web/sw.js app/web/manifest.webmanifest "$out/"
build/release/app/stepfall-icons "$out"
node scripts/web-pack.js "$out"
echo "web-build: $out/index.html, stepfall.js ($(stat -c %s "$out/stepfall.js") bytes), stepfall.wasm ($(stat -c %s "$out/stepfall.wasm") bytes)"
