#!/usr/bin/env bash
# The em++ build, run: builds the dependencies (scripts/wasm-deps.sh), the headless runner and
# the test programs with the `wasm` CMake preset (em++, -fwasm-exceptions, Release, -Werror),
# runs the engine, game, content and app suites under node, then plays the same runs with the
# native runner and under node and fails on any byte of difference (scripts/wasm-compare.sh).
#
# Usage: scripts/wasm-test.sh [-jN]
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
jobs="${1:--j$(nproc)}"

scripts/wasm-deps.sh
cmake --preset wasm > /dev/null
cmake --build --preset wasm "$jobs"

# Each suite runs as one node process (as many at once as -j allows): starting node once per
# test, as ctest does, costs more than the tests themselves. `ctest --preset wasm` runs them
# one by one when that is wanted.
export NODE_PATH=/usr/share/nodejs
logs="$root/build/wasm-release/test-logs"
rm -rf "$logs"
mkdir -p "$logs"
suites=(engine game content app)
printf '%s\n' "${suites[@]}" | xargs -P "${jobs#-j}" -I{} sh -c \
    'node "$1/tests_$2.js" > "$3/$2.log" 2>&1; echo $? > "$3/$2.status"' _ "$root/build/wasm-release/tests" {} "$logs"
failed=0
for suite in "${suites[@]}"; do
    if [[ "$(cat "$logs/$suite.status" 2>/dev/null)" == 0 ]]; then
        passed="$(sed -n 's/^\[  PASSED  \] \([0-9]*\) test.*/\1/p' "$logs/$suite.log")"
        skipped="$(sed -n 's/^\[  SKIPPED \] \([0-9]*\) test.*/\1/p' "$logs/$suite.log")"
        echo "wasm: $suite suite under node: ${passed:-0} passed, ${skipped:-0} skipped"
    else
        cat "$logs/$suite.log"
        echo "wasm: $suite suite FAILED under node" >&2
        failed=1
    fi
done
[[ $failed -eq 0 ]] || exit 1

# The native runner to compare with (already built when the release stage ran).
cmake --preset release > /dev/null
cmake --build --preset release --target stepfall-headless "$jobs"
scripts/wasm-compare.sh "$jobs"
