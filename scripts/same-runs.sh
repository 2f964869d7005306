#!/usr/bin/env bash
# Headless bot runs whose standard output and trace must not change when the engine only gets
# faster: record them once with a build from before the change, then check a later build
# against that record byte for byte.
#   scripts/same-runs.sh record DIR [HEADLESS_BINARY]
#   scripts/same-runs.sh check  DIR [HEADLESS_BINARY]
# The binary defaults to build/release/app/stepfall-headless.
set -euo pipefail

mode=${1:?record or check}
dir=${2:?directory for the runs}
bin=${3:-build/release/app/stepfall-headless}
[[ -x $bin ]] || { echo "no headless binary at $bin" >&2; exit 2; }

# name|flags
runs=(
  "step-s1|--bot --frames 24000 --seed 1 --dump-at 2000 --dump-at 9001"
  "step-s7|--bot --frames 24000 --seed 7 --dump-at 2000 --dump-at 9001"
  "step-s90210|--bot --frames 24000 --seed 90210 --dump-at 2000 --dump-at 9001"
  "step-miss-s1|--bot --bot-miss 0.3 --frames 24000 --seed 1 --dump-at 2000 --dump-at 9001"
  "step-miss-s4|--bot --bot-miss 0.3 --frames 24000 --seed 4 --dump-at 2000 --dump-at 9001"
  "sky-s1|--game bouncer --scene SkyClouds --bot --frames 6000 --seed 1 --dump-at 150 --dump-at 401"
  "sky-s9|--game bouncer --scene SkyClouds --bot --frames 6000 --seed 9 --dump-at 150 --dump-at 401"
  "sky-miss-s2|--game bouncer --scene SkyClouds --bot --bot-miss 0.3 --frames 6000 --seed 2 --dump-at 150 --dump-at 401"
)

out=$dir
[[ $mode == record ]] && rm -rf "$dir"
[[ $mode == check ]] && out=$(mktemp -d)
mkdir -p "$out"
pids=()
for run in "${runs[@]}"; do
  name=${run%%|*}
  read -r -a flags <<<"${run#*|}"
  "$bin" "${flags[@]}" --prefs "$out/$name.prefs.json" --trace "$out/$name.trace.jsonl" >"$out/$name.stdout" 2>/dev/null &
  pids+=($!)
  # at most two runs at a time: the machine is shared
  if (( ${#pids[@]} >= 2 )); then wait "${pids[0]}"; pids=("${pids[@]:1}"); fi
done
for pid in "${pids[@]}"; do wait "$pid"; done

if [[ $mode == record ]]; then
  echo "recorded ${#runs[@]} runs in $dir"
  exit 0
fi
if diff -r "$dir" "$out" >/dev/null; then
  echo "same: ${#runs[@]} runs byte for byte"
  rm -rf "$out"
else
  diff -rq "$dir" "$out" >&2 || true
  echo "DIFFERENT: see $out" >&2
  exit 1
fi
