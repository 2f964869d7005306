#!/usr/bin/env bash
# The browser stage: builds the page (scripts/web-build.sh) and the native headless runner
# (whose bot reads the staircase the taps follow), then drives the page in headless Chromium
# through Playwright (tests/web/web-test.js). Screenshots go to build/web-test/.
#
# Usage: scripts/web-test.sh [web-test.js flags]
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

for tool in node cmake; do
    command -v "$tool" >/dev/null 2>&1 || { echo "web-test: $tool not found (run scripts/setup.sh)" >&2; exit 1; }
done
[[ -d tests/web/node_modules/playwright-core ]] ||
    { echo "web-test: playwright-core is not installed (run scripts/setup.sh)" >&2; exit 1; }

scripts/web-build.sh
[[ -f build/release/CMakeCache.txt ]] || cmake --preset release >/dev/null
cmake --build --preset release --target stepfall-headless -j"$(nproc)" >/dev/null

exec node tests/web/web-test.js "$@"
