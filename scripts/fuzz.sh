#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ (clang's libFuzzer with AddressSanitizer and
# UndefinedBehaviorSanitizer, in build/fuzz) and runs each for a fixed time.
#   scripts/fuzz.sh [--seconds N] [--parallel] [--build DIR] [--work DIR] [TARGET...]
#     --seconds N   run time per target (default 30)
#     --build DIR   build directory of the targets (default build/fuzz)
#     --parallel    run the targets at the same time instead of one after another
#     --work DIR    where each target's growing corpus, log and any crash input go
#                   (default BUILD/work); the seeds in fuzz/corpus/ are only read
#     TARGET        prefs_file, color_text, script, command_line, replay (default: all)
# Exits non-zero when a target finds a crash, leak, timeout or sanitizer report; the input
# that caused it is left in DIR/TARGET/ and named in the message. An hour of each, four at once:
#   scripts/fuzz.sh --seconds 3600 --parallel --build /tmp/stepfall-fuzz-hour/build --work /tmp/stepfall-fuzz-hour/work
set -uo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.." || exit 1

seconds=30
parallel=0
build=build/fuzz
work=
targets=()
while [[ $# -gt 0 ]]; do
    case $1 in
        --seconds) seconds=$2; shift 2 ;;
        --parallel) parallel=1; shift ;;
        --build) build=$2; shift 2 ;;
        --work) work=$2; shift 2 ;;
        prefs_file|color_text|script|command_line|replay) targets+=("$1"); shift ;;
        *) echo "usage: $0 [--seconds N] [--parallel] [--work DIR] [prefs_file|color_text|script|command_line|replay]..." >&2; exit 2 ;;
    esac
done
[[ ${#targets[@]} -eq 0 ]] && targets=(prefs_file color_text script command_line replay)
[[ -z $work ]] && work=$build/work

# Longest input per target: the prefs file needs room for deeply nested values.
declare -A max_len=([prefs_file]=65536 [color_text]=256 [script]=4096 [command_line]=1024 [replay]=8192)

cmake -S fuzz -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null || exit 1
cmake --build "$build" -j"$(nproc)" >/dev/null || { cmake --build "$build" -j1; exit 1; }

run() {
    local t=$1 dir=$work/$1
    mkdir -p "$dir/corpus"
    ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}" UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}" \
        "$build"/fuzz_"$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len="${max_len[$t]}" \
        -dict=fuzz/dict/"$t".dict -artifact_prefix="$dir/" -print_final_stats=1 \
        "$dir/corpus" fuzz/corpus/"$t" >"$dir/log" 2>&1
}

# One line per target: its result and libFuzzer's last status (coverage, features, exec/s).
report() {
    local t=$1 status=$2 dir=$work/$1 last
    last=$(grep -E '^#[0-9]+' "$dir/log" | tail -1)
    if [[ $status -eq 0 ]]; then
        printf '%-13s ok      %s\n' "$t" "$last"
    else
        printf '%-13s FAILED  (exit %d) %s\n' "$t" "$status" "$last"
        grep -E 'ERROR|SUMMARY|Test unit written|deadly signal' "$dir/log" | head -5 | sed 's/^/    /'
        echo "    log: $dir/log"
    fi
}

failed=0
if [[ $parallel -eq 1 ]]; then
    declare -A pids
    for t in "${targets[@]}"; do run "$t" & pids[$t]=$!; done
    for t in "${targets[@]}"; do
        wait "${pids[$t]}"; status=$?
        report "$t" $status
        [[ $status -ne 0 ]] && failed=1
    done
else
    for t in "${targets[@]}"; do
        run "$t"; status=$?
        report "$t" $status
        [[ $status -ne 0 ]] && failed=1
    done
fi
exit $failed
