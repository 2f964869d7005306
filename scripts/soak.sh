#!/usr/bin/env bash
# Long bot runs that must stay flat: resident memory (RSS), open files, and (headless) the
# number of scene objects.
#   scripts/soak.sh [--headless-frames N] [--desktop-frames N] [--every S] [--out DIR] [headless] [desktop]
#     headless   build/release/app/stepfall-headless --bot for N frames (default 2000000),
#                with a dump of every scene object at ten frames spread over the run
#     desktop    build/release/app/stepfall --bot --unpaced under Xvfb for N frames (default
#                40000): a real window, drawn every frame, frames back to back
#     --every S  seconds between samples of /proc/PID (default 2)
#     --out DIR  samples, traces and logs (default build/soak)
# Both runs by default. Each prints its figures and fails when RSS or the open files grow
# (see check below) or the object count of the last dumps exceeds the first dumps'.
# Needs the release build (cmake --preset release && cmake --build --preset release).
set -uo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.." || exit 1

headless_frames=2000000
desktop_frames=40000
every=2
out=build/soak
runs=()
while [[ $# -gt 0 ]]; do
    case $1 in
        --headless-frames) headless_frames=$2; shift 2 ;;
        --desktop-frames) desktop_frames=$2; shift 2 ;;
        --every) every=$2; shift 2 ;;
        --out) out=$2; shift 2 ;;
        headless|desktop) runs+=("$1"); shift ;;
        *) echo "usage: $0 [--headless-frames N] [--desktop-frames N] [--every S] [--out DIR] [headless] [desktop]" >&2; exit 2 ;;
    esac
done
[[ ${#runs[@]} -eq 0 ]] && runs=(headless desktop)
mkdir -p "$out"

# sample PID FILE: one line "seconds rss_kib open_files" every $every seconds while PID lives.
sample() {
    local pid=$1 file=$2 start=$SECONDS rss fds
    : >"$file"
    while kill -0 "$pid" 2>/dev/null; do
        rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status" 2>/dev/null)
        fds=$(ls "/proc/$pid/fd" 2>/dev/null | wc -l)
        [[ -n $rss ]] && echo "$((SECONDS - start)) $rss $fds" >>"$file"
        sleep "$every"
    done
}

# check NAME FILE: prints the figures and whether RSS and open files stayed flat. After the
# first tenth of the run (start-up, pools and caches filling), the median of the last half
# must not exceed the median of the half before by more than 10 % + 8 MiB (RSS), or at all
# (open files). Medians, because short peaks (a scene reload, a save's temporary file) come
# and go; a leak moves the median.
check() {
    local name=$1 file=$2
    awk -v name="$name" '
        function median(a, from, to,    n, i, j, v, s) {
            n = 0
            for (i = from; i <= to; ++i) s[++n] = a[i]
            for (i = 2; i <= n; ++i) { v = s[i]; for (j = i - 1; j >= 1 && s[j] > v; --j) s[j + 1] = s[j]; s[j + 1] = v }
            return s[int((n + 1) / 2)]
        }
        { t[NR] = $1; rss[NR] = $2; fds[NR] = $3 }
        END {
            if (NR < 8) { printf "%s: only %d samples, too short to judge\n", name, NR; exit 1 }
            from = int(NR / 10) + 1
            mid = from + int((NR - from + 1) / 2)
            lo = rss[from]; hi = rss[from]
            for (i = from; i <= NR; ++i) { if (rss[i] > hi) hi = rss[i]; if (rss[i] < lo) lo = rss[i] }
            r1 = median(rss, from, mid - 1); r2 = median(rss, mid, NR)
            f1 = median(fds, from, mid - 1); f2 = median(fds, mid, NR)
            printf "%s: %d samples over %d s; RSS median %d KiB then %d KiB (start %d, end %d, range after the first tenth %d..%d KiB); open files median %d then %d (end %d)\n",
                   name, NR, t[NR], r1, r2, rss[1], rss[NR], lo, hi, f1, f2, fds[NR]
            bad = 0
            if (r2 > r1 * 1.10 + 8192) { printf "%s: RSS grew\n", name; bad = 1 }
            if (f2 > f1) { printf "%s: open files grew\n", name; bad = 1 }
            exit bad
        }' "$file"
}

failed=0

if [[ " ${runs[*]} " == *" headless "* ]]; then
    exe=build/release/app/stepfall-headless
    [[ -x $exe ]] || { echo "soak: $exe missing (build the release preset)" >&2; exit 1; }
    dumps=()
    for i in 1 2 3 4 5 6 7 8 9 10; do dumps+=(--dump-at $((headless_frames * i / 10 - 1))); done
    begin=$SECONDS
    "$exe" --bot --bot-miss 0.02 --frames "$headless_frames" --prefs "$out/headless-prefs.json" \
        --trace "$out/headless-trace.jsonl" "${dumps[@]}" >"$out/headless-summary.json" 2>"$out/headless-stderr.log" &
    pid=$!
    sample "$pid" "$out/headless-samples.txt"
    wait "$pid"; status=$?
    echo "headless: $headless_frames frames in $((SECONDS - begin)) s, exit $status; summary: $(cut -c1-200 "$out/headless-summary.json")"
    [[ $status -ne 0 ]] && failed=1
    check headless "$out/headless-samples.txt" || failed=1
    # Scene objects at each dump: the entries of its line (every entry has one "path").
    objects=$(grep '"dump":' "$out/headless-trace.jsonl" | awk '{ print gsub(/"path":/, "") }' | tr '\n' ' ')
    echo "headless: scene objects at the ten dumps: $objects"
    echo "$objects" | awk '{ half = int(NF / 2); a = 0; b = 0
        for (i = 1; i <= half; ++i) if ($i > a) a = $i
        for (i = half + 1; i <= NF; ++i) if ($i > b) b = $i
        if (NF < 2 || b > a) { print "headless: the object count grew"; exit 1 } }' || failed=1
    rm -f "$out/headless-trace.jsonl"  # large; the figures above are what it was for
fi

if [[ " ${runs[*]} " == *" desktop "* ]]; then
    exe=build/release/app/stepfall
    [[ -x $exe ]] || { echo "soak: $exe missing (build the release preset)" >&2; exit 1; }
    command -v Xvfb >/dev/null || { echo "soak: Xvfb missing (scripts/setup.sh installs it)" >&2; exit 1; }
    Xvfb -displayfd 4 -screen 0 600x1000x24 -nolisten tcp 4>"$out/xvfb-display" 2>"$out/xvfb.log" &
    xvfb=$!
    for _ in $(seq 50); do [[ -s $out/xvfb-display ]] && break; sleep 0.1; done
    display=":$(head -1 "$out/xvfb-display")"
    begin=$SECONDS
    DISPLAY=$display SDL_AUDIODRIVER=dummy "$exe" --bot --unpaced --mute --frames "$desktop_frames" \
        --prefs "$out/desktop-prefs.json" >"$out/desktop-stdout.log" 2>"$out/desktop-stderr.log" &
    pid=$!
    sample "$pid" "$out/desktop-samples.txt"
    wait "$pid"; status=$?
    kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null
    echo "desktop: $desktop_frames frames in $((SECONDS - begin)) s, exit $status"
    [[ $status -ne 0 ]] && { failed=1; tail -5 "$out/desktop-stderr.log"; }
    check desktop "$out/desktop-samples.txt" || failed=1
fi

exit $failed
