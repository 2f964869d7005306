#!/usr/bin/env python3
"""Start-up to the first frame of the desktop game, from process start to the first present.

Usage: scripts/startup-time.py [--runs N] [--cpu C] [--game step|bouncer] STEPFALL [STEPFALL...]

Each STEPFALL binary (several: compared in the same session, runs interleaved) is started
--runs times (default 9) pinned to one core with taskset (--cpu, default 2), twice a round:
offscreen (--screenshot, one frame) and in a window on a private Xvfb display with SDL's
software renderer (two frames: the first is presented, then the game quits). The binary prints
the monotonic clock at its first frame (STEPFALL_TIMING, platform/sdl/StartupTiming.h); the
time from just before the process was started to that reading is the figure. Prints the median
and the range of each binary and mode, in seconds.
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time


def start_xvfb():
    read_fd, write_fd = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "600x1000x24", "-nolisten", "tcp"],
                              pass_fds=(write_fd,), stderr=subprocess.DEVNULL)
    os.close(write_fd)
    with os.fdopen(read_fd) as f:
        display = f.readline().strip()
    if not display:
        server.kill()
        sys.exit("startup-time: Xvfb did not start")
    return server, ":" + display


def one_run(binary, args, env, cpu):
    env = dict(env, STEPFALL_TIMING="1", SDL_AUDIODRIVER="dummy")
    started = time.monotonic()
    done = subprocess.run(["taskset", "-c", str(cpu), binary] + args, env=env, capture_output=True, text=True, timeout=60)
    for line in done.stderr.splitlines():
        if line.startswith("stepfall: first frame at "):
            return float(line.split()[4]) - started
    sys.exit(f"startup-time: {binary} {' '.join(args)} printed no timing line (exit {done.returncode}):\n{done.stderr}")


def main():
    parser = argparse.ArgumentParser(description="start-up to the first frame")
    parser.add_argument("--runs", type=int, default=9)
    parser.add_argument("--cpu", type=int, default=2)
    parser.add_argument("--game", default="step")
    parser.add_argument("binaries", nargs="+")
    options = parser.parse_args()

    server, display = start_xvfb()
    try:
        with tempfile.TemporaryDirectory() as tmp:
            png = os.path.join(tmp, "first.png")
            common = ["--game", options.game, "--ads", "off", "--mute"]
            modes = {
                "offscreen": (common + ["--screenshot", png, "--frames", "1"], dict(os.environ)),
                "window": (common + ["--frames", "2"], dict(os.environ, DISPLAY=display, SDL_RENDER_DRIVER="software")),
            }
            times = {(b, m): [] for b in options.binaries for m in modes}
            for _ in range(options.runs):
                for binary in options.binaries:
                    for mode, (args, env) in modes.items():
                        times[(binary, mode)].append(one_run(binary, args, env, options.cpu))
    finally:
        server.kill()
        server.wait()
    for (binary, mode), values in times.items():
        print(f"{binary} {options.game} {mode}: median {statistics.median(values):.3f} s "
              f"(min {min(values):.3f}, max {max(values):.3f}, {len(values)} runs)")


if __name__ == "__main__":
    main()
