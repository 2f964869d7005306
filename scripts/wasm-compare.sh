#!/usr/bin/env bash
# Plays the same runs with the native headless runner and with the em++ one under node, and
# fails on any byte of difference: the summary (standard output), standard error, the exit
# code, the trace and the preferences file each run writes. Both runners must be built:
# build/release/app/stepfall-headless and build/wasm-release/app/stepfall-headless.js.
#
# Usage: scripts/wasm-compare.sh [-jN]
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="${1:--j$(nproc)}"
jobs="${jobs#-j}"
native="$root/build/release/app/stepfall-headless"
wasm="$root/build/wasm-release/app/stepfall-headless.js"
for f in "$native" "$wasm"; do
    [[ -f $f ]] || { echo "wasm-compare: $f is not built" >&2; exit 1; }
done
export NODE_PATH=/usr/share/nodejs

out="$root/build/wasm-release/compare"
rm -rf "$out"
mkdir -p "$out"

# A script with every kind of command, for the run that plays one.
cat > "$out/taps.script" <<'EOF'
# taps on both halves, a held finger, a pause and the game-over buttons
5 tap 300 900
40 tap 800 900
41 tap 800 900
90 down 1 200 400
95 up 1
120 pause
160 resume
200 tap 250 900
400 click ButtonContinueWithLife
420 press ButtonRestartGameOver
430 press ButtonMask
500 axis Horizontal 0.5
520 button Jump
1200 quit
EOF

# One run a line: a name, then the runner's flags. Where a flag names a file, @ stands for
# that run's own folder. The runs cover long bot play, other seeds, frame lengths and screen
# sizes, forced game overs with every ad outcome, dumps, a script, both games, preferences
# written then reloaded, a replay file the desktop recorded (tests/data/desktop-run.replay: the
# bot, mouse taps, a pause, frames of uneven length, a shown ad, a resize), and bad command lines.
runs=(
    "bot-long       --bot --frames 60000 --trace @/trace.jsonl"
    "seed-7-misses  --seed 7 --bot --bot-miss 0.2 --frames 12000 --trace @/trace.jsonl"
    "dt-60-dumps    --seed 123456789 --dt 1/60 --bot --bot-miss 0.05 --frames 9000 --dump-at 10 --dump-at 4000 --dump-at 8999 --trace @/trace.jsonl"
    "no-ads         --seed 42 --ad-ready no --bot --bot-miss 1 --frames 6000 --trace @/trace.jsonl"
    "ads-skipped    --seed 9 --ad-result skipped --bot --bot-miss 0.6 --frames 6000 --trace @/trace.jsonl"
    "ads-failed     --seed 18446744073709551615 --ad-result failed --bot --bot-miss 0.4 --dt 0.03 --frames 6000 --trace @/trace.jsonl"
    "small-screen   --seed 3 --screen 720x1280 --dev --bot --frames 6000 --dump-at 3000 --trace @/trace.jsonl"
    "script         --seed 5 --script $out/taps.script --frames 2000 --dump-at 1000 --trace @/trace.jsonl"
    "bouncer        --game bouncer --seed 11 --bot --frames 12000 --dump-at 6000 --trace @/trace.jsonl"
    "bouncer-dusk   --game bouncer --scene Dusk --seed 2 --bot --dt 1/60 --frames 6000 --trace @/trace.jsonl"
    "prefs-first    --seed 21 --bot --bot-miss 0.3 --frames 6000 --prefs @/prefs.json --trace @/trace.jsonl"
    "desktop-replay --replay $root/tests/data/desktop-run.replay --dump-at 3000 --trace @/trace.jsonl"
    "bad-flag       --frames ten"
    "bad-scene      --scene Nowhere"
)

# play KIND NAME FLAGS...: one run by one runner into $out/KIND/NAME.
play() {
    local kind=$1 name=$2
    shift 2
    local dir="$out/$kind/$name" args=() arg
    mkdir -p "$dir"
    for arg in "$@"; do args+=("${arg//@/$dir}"); done
    local runner=("$native")
    [[ $kind == wasm ]] && runner=(node "$wasm")
    local status=0
    "${runner[@]}" "${args[@]}" > "$dir/stdout" 2> "$dir/stderr" || status=$?
    echo "$status" > "$dir/status"
    # A second run on the preferences the first one wrote: they must load the same everywhere.
    if [[ $name == prefs-first ]]; then
        "${runner[@]}" --seed 22 --bot --frames 3000 --prefs "$dir/prefs.json" --trace "$dir/trace2.jsonl" \
            > "$dir/stdout2" 2> "$dir/stderr2" || echo "$?" >> "$dir/status"
    fi
    # The output names the run's folder; make it the same for both runners.
    sed -i "s|$dir|@|g" "$dir"/stdout* "$dir"/stderr*
}
export -f play
export native wasm out

start=$SECONDS
for kind in native wasm; do
    for run in "${runs[@]}"; do
        # shellcheck disable=SC2086  # the flags are meant to split
        printf '%s\0' "$kind $run"
    done
done | xargs -0 -P "$jobs" -I{} bash -c 'play $1' _ {}

failed=0
for run in "${runs[@]}"; do
    name="${run%% *}"
    if diff -r "$out/native/$name" "$out/wasm/$name" > "$out/$name.diff"; then
        rm -f "$out/$name.diff"
    else
        echo "wasm-compare: $name differs between native and node:" >&2
        head -n 20 "$out/$name.diff" >&2
        failed=1
    fi
done
[[ $failed -eq 0 ]] || exit 1
echo "wasm-compare: ${#runs[@]} runs byte-identical natively and under node ($((SECONDS - start)) s)"
