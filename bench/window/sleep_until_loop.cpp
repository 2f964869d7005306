// The peer of a window that has nothing to draw: a loop that only sleeps until each frame's
// start time at 40 frames per second, for the given seconds (default: until killed). Its CPU
// time is what waking 40 times a second costs on this machine (scripts/window-cpu.sh).
#include <chrono>
#include <cstdlib>
#include <thread>

int main(int argc, char** argv) {
    using Clock = std::chrono::steady_clock;
    const double seconds = argc > 1 ? std::atof(argv[1]) : 0.0;
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 40.0));
    const Clock::time_point start = Clock::now();
    const Clock::time_point end = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    Clock::time_point due = start;
    while (seconds <= 0.0 || due < end) {
        due += period;
        std::this_thread::sleep_until(due);
    }
    return 0;
}
