#!/usr/bin/env bash
# Checks that a change to the engine's loops left every run byte for byte the same: records the
# summaries (stdout) and traces of a set of headless runs, then compares a later build's against
# them.
#   scripts/same-traces.sh record DIR   # with the build before the change
#   scripts/same-traces.sh check DIR    # with the build after it; exit 1 on any difference
# HEADLESS names the runner (default build/release/app/stepfall-headless).
set -euo pipefail

mode=${1:-}
dir=${2:-}
if [[ ( "$mode" != record && "$mode" != check ) || -z "$dir" ]]; then
    echo "usage: $0 record|check DIR" >&2
    exit 2
fi
headless=${HEADLESS:-build/release/app/stepfall-headless}
[[ -x "$headless" ]] || { echo "$0: no runner at $headless" >&2; exit 2; }

# name | arguments
runs=(
    "step|--bot --frames 24000"
    "step-seed7|--bot --frames 24000 --seed 7"
    "step-seed123|--bot --frames 24000 --seed 123"
    "bouncer|--game bouncer --scene SkyClouds --bot --frames 6000"
    "bouncer-seed7|--game bouncer --scene SkyClouds --bot --frames 6000 --seed 7"
    "bouncer-seed99|--game bouncer --scene SkyClouds --bot --frames 6000 --seed 99"
)

out="$dir"
[[ "$mode" == check ]] && out=$(mktemp -d)
mkdir -p "$out"
failed=0
for run in "${runs[@]}"; do
    name=${run%%|*}
    read -r -a args <<<"${run#*|}"
    "$headless" "${args[@]}" --trace "$out/$name.trace" >"$out/$name.out"
    if [[ "$mode" == check ]]; then
        for kind in out trace; do
            if ! cmp -s "$dir/$name.$kind" "$out/$name.$kind"; then
                echo "DIFFERENT: $name ($kind)"
                failed=1
            fi
        done
    fi
done
if [[ "$mode" == check ]]; then
    rm -rf "$out"
    [[ $failed == 0 ]] && echo "same: ${#runs[@]} runs, stdout and traces"
fi
exit $failed
