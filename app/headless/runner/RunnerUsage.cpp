/*
 * Holds the --help text as one constant string. RunHeadless copies it into the result's output
 * when the help flag was parsed, and main prints it like any other output. Nothing here is
 * computed from the parser, so defaults, flag names and exit codes are repeated by hand and have
 * to change together with the code that defines them.
 */
#include "app/headless/runner/Runner.h"

namespace runner {

// Returns a string literal, so the pointer stays valid for the whole program and must not be
// freed. The adjacent literals are joined into one string, which is why each row carries its own
// newline; a row without one would run into the next.
const char* UsageText() {
    return "usage: stepfall-headless [flags]\n"
           "Plays a registered scene without a window, deterministically for a given seed, and prints\n"
           "a JSON summary on standard output.\n"
           "  --game step|bouncer    the game whose scenes are played (default step)\n"
           "  --scene NAME           scene of that game to load (default: its first, Game or\n"
           "                         Title)\n"
           "  --frames N             frames to run (default 2400)\n"
           "  --dt SECONDS           seconds per frame, decimal or fraction (default 1/40)\n"
           "  --seed N               random seed (default 1)\n"
           "  --screen WxH           screen size in pixels (default 1080x1920)\n"
           "  --prefs PATH           preferences file, loaded and saved as the game saves\n"
           "                         (default: an in-memory store, thrown away)\n"
           "  --dev                  development environment on\n"
           "  --ad-ready yes|no      simulated video ads ready (default yes)\n"
           "  --ad-result finished|skipped|failed\n"
           "                         how simulated video ads end (default finished)\n"
           "  --script PATH          input script, one command a line (docs/headless-runner.md)\n"
           "  --bot                  a bot plays\n"
           "  --bot-miss CHANCE      0..1, chance that a bot step tap picks the wrong side (default 0)\n"
           "  --trace PATH           JSON Lines trace of events, log lines, loads and dumps\n"
           "  --dump-at FRAME        dump every scene object into the trace at the end of FRAME\n"
           "                         (repeatable)\n"
           "  --replay FILE          play a replay file (docs/headless-runner.md); it sets the run,\n"
           "                         so only --trace and --dump-at may come with it\n"
           "  --help                 this text\n"
           "Exit codes: 0 done, 1 the run failed, 2 bad command line or script.\n";
}

}  // namespace runner
