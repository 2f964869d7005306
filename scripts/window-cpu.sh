#!/usr/bin/env bash
# CPU cost of the desktop window under Xvfb with SDL's software renderer, against a peer loop
# that only sleeps until each frame's start time at 40 Hz (bench/window/sleep_until_loop.cpp).
#   scripts/window-cpu.sh [--seconds S] [--display :N] [--build DIR] [paused] [bot]
#     paused     build/release/app/stepfall --window 540x960, paused with the P key (xdotool)
#     bot        build/release/app/stepfall --window 540x960 --bot
#     --seconds  length of the measurement (default 60), after a few seconds of start-up
#     --display  the Xvfb display to start (default :97)
#     --before   another build of stepfall (e.g. a copy from before a change): its runs go
#                side by side with this build's, in the same window of time
# The runs asked for and the peer run side by side in the same window of time; each figure is
# (utime + stime) from /proc/PID/stat over that time, as % of one core. Both runs by default.
set -uo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.." || exit 1

seconds=60
display=:97
build=build/release
before=
runs=()
while [[ $# -gt 0 ]]; do
    case $1 in
        --seconds) seconds=$2; shift 2 ;;
        --display) display=$2; shift 2 ;;
        --build) build=$2; shift 2 ;;
        --before) before=$2; shift 2 ;;
        paused|bot) runs+=("$1"); shift ;;
        *) echo "usage: $0 [--seconds S] [--display :N] [--build DIR] [--before EXE] [paused] [bot]" >&2; exit 2 ;;
    esac
done
[[ ${#runs[@]} -eq 0 ]] && runs=(paused bot)
game=$build/app/stepfall
peer=$build/bench/sleep_until_loop
for exe in "$game" "$peer" ${before:+"$before"}; do
    [[ -x $exe ]] || { echo "missing $exe: build the release preset first" >&2; exit 1; }
done

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
export DISPLAY=$display SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done 2>/dev/null
sleep 1

# ticks PID: utime + stime in clock ticks (fields 14 and 15; the name in field 2 has no spaces here).
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# sound_ticks PID: the same for SDL's audio threads alone (named SDLAudio...).
sound_ticks() {
    local t sum=0
    for t in /proc/"$1"/task/*; do
        [[ $(cat "$t/comm" 2>/dev/null) == SDLAudio* ]] && sum=$((sum + $(awk '{print $14 + $15}' "$t/stat")))
    done
    echo "$sum"
}

# A paused run is paused with P once its window is up and has the focus; it stays paused when
# the focus moves on (losing the focus pauses too), so the runs start one after the other.
declare -A pid_of
labels=()
for run in "${runs[@]}"; do
    for exe in "$game" ${before:+"$before"}; do
        label=$run
        [[ $exe != "$game" ]] && label="$run (before)"
        args=(--window 540x960 --prefs "$work/$label.json")
        [[ $run == bot ]] && args+=(--bot)
        "$exe" "${args[@]}" >"$work/$label.log" 2>&1 &
        pid_of[$label]=$!
        pids+=($!)
        labels+=("$label")
        [[ $run == paused ]] || continue
        window=$(timeout 20 xdotool search --sync --onlyvisible --pid "${pid_of[$label]}" 2>/dev/null | head -1)
        [[ -n $window ]] || { echo "the window of '$label' did not appear" >&2; exit 1; }
        sleep 3  # start-up (the art, the first frames) is not what is measured
        xdotool windowfocus --sync "$window" key p
    done
done
"$peer" >/dev/null 2>&1 &
pid_of[peer]=$!
pids+=($!)
sleep 3

declare -A start sound_start
for name in "${!pid_of[@]}"; do
    start[$name]=$(ticks "${pid_of[$name]}")
    sound_start[$name]=$(sound_ticks "${pid_of[$name]}")
done
sleep "$seconds"
hz=$(getconf CLK_TCK)
declare -A percent sound
for name in "${!pid_of[@]}"; do
    end=$(ticks "${pid_of[$name]}") || { echo "$name ended early: $(cat "$work/$name.log" 2>/dev/null)" >&2; exit 1; }
    sound_end=$(sound_ticks "${pid_of[$name]}")
    percent[$name]=$(awk -v t=$((end - start[$name])) -v hz="$hz" -v s="$seconds" 'BEGIN {printf "%.2f", 100 * t / hz / s}')
    sound[$name]=$(awk -v t=$((sound_end - sound_start[$name])) -v hz="$hz" -v s="$seconds" 'BEGIN {printf "%.2f", 100 * t / hz / s}')
done
echo "over ${seconds} s, % of one core (utime + stime):"
echo "  peer sleep-until-deadline loop at 40 Hz: ${percent[peer]}"
for label in "${labels[@]}"; do
    ratio=$(awk -v a="${percent[$label]}" -v b="${percent[peer]}" 'BEGIN {if (b > 0) printf "%.2f", a / b; else print "inf"}')
    echo "  window $label: ${percent[$label]} (${ratio}x the peer; SDL's audio thread ${sound[$label]} of it)"
done
