#!/usr/bin/env bash
# Sets up the machine, then builds and tests everything:
#   release    build the release preset and run its tests
#   debug      build the debug preset (AddressSanitizer + UndefinedBehaviorSanitizer) and run its tests
#   wasm       build the runner and the test programs with em++ and run the suites under node
#              (scripts/wasm-test.sh; its dependencies come from scripts/wasm-deps.sh)
#   fuzz       build the libFuzzer targets of fuzz/ and run each for 30 s (scripts/fuzz.sh)
# ./test.sh runs all of them; ./test.sh wasm (or release, debug, fuzz) runs only those named.
# Each stage prints one summary line; the script exits non-zero if any stage failed.
set -uo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")" || exit 1

jobs="$(nproc)"
start=$SECONDS
summary=()
failed=0

# stage NAME COMMAND...: runs the command, records "ok"/"FAILED" and its time.
stage() {
    local name=$1 begin=$SECONDS status
    shift
    echo "=== $name"
    "$@"
    status=$?
    if [[ $status -eq 0 ]]; then
        summary+=("$(printf '%-16s ok      %4ds' "$name" $((SECONDS - begin)))")
    else
        summary+=("$(printf '%-16s FAILED  %4ds  (exit %d)' "$name" $((SECONDS - begin)) "$status")")
        failed=1
    fi
    echo "--- $name: $([[ $status -eq 0 ]] && echo ok || echo FAILED) ($((SECONDS - begin)) s)"
    return $status
}

skip() {
    summary+=("$(printf '%-16s skipped       (%s)' "$1" "$2")")
}

build_preset() {
    cmake --preset "$1" && cmake --build --preset "$1" -j"$jobs"
}

test_preset() {
    ctest --preset "$1" -j"$jobs" --output-on-failure --no-tests=ignore
}

test_debug() {
    ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}" \
    UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}" \
        test_preset debug
}

wanted() {
    [[ ${#selected[@]} -eq 0 ]] && return 0
    local s
    for s in "${selected[@]}"; do [[ $s == "$1" ]] && return 0; done
    return 1
}

selected=("$@")
for s in "${selected[@]}"; do
    case $s in
        release|debug|wasm|fuzz|web) ;;
        *) echo "usage: $0 [release] [debug] [wasm] [fuzz] [web]" >&2; exit 2 ;;
    esac
done

if stage setup scripts/setup.sh; then
    if wanted release; then
        if stage release-build build_preset release; then
            stage release-test test_preset release
        else
            skip release-test "release build failed"
        fi
    fi
    if wanted debug; then
        if stage debug-build build_preset debug; then
            stage debug-test test_debug
        else
            skip debug-test "debug build failed"
        fi
    fi
    if wanted wasm; then
        stage wasm scripts/wasm-test.sh -j"$jobs"
    fi
    if wanted fuzz; then
        stage fuzz scripts/fuzz.sh --seconds 30
    fi
    if wanted web; then
        stage web scripts/web-test.sh
    fi
fi

echo
echo "=== test.sh summary"
printf '  %s\n' "${summary[@]}"
if [[ $failed -ne 0 ]]; then
    echo "test.sh: FAILED after $((SECONDS - start)) s"
    exit 1
fi
echo "test.sh: all stages ok in $((SECONDS - start)) s"
