/*
 * Holds the help text that main writes to standard output for --help, after the command line has
 * parsed without error; a bad line gets its error message and exit code 2 instead.
 */
#include "app/desktop/DesktopUsage.h"

namespace desktop {

// The adjacent literals join into one string with static lifetime, so the caller may keep the
// pointer and must not free it. main prints it with fputs, which adds no newline, hence the "\n"
// that closes the last line.
const char* DesktopUsage() {
    // The order of the entries carries meaning: --replay speaks of "the flags above", so a flag
    // that changes the run belongs before it, while --speed, which goes with a replay, stands
    // after it. Continuation lines are indented to the description column.
    return "usage: stepfall [flags]\n"
           "Plays Stepfall in a window: tap or click the left half of the screen for a small jump,\n"
           "the right half for a big one (or Left/A and Right/D); P or Escape pauses.\n"
           "  --window WxH          window size in pixels (default 540x960)\n"
           "  --fullscreen          fill the screen\n"
           "  --prefs PATH          preferences file (default $XDG_DATA_HOME/stepfall/prefs.json,\n"
           "                        else ~/.local/share/stepfall/prefs.json)\n"
           "  --ads on|off          off: no video ad is ever ready (default on)\n"
           "  --mute                no sound\n"
           "  --screenshot PATH     run offscreen (no display needed), write the last frame as PNG, exit;\n"
           "                        needs --frames; preferences stay in memory unless --prefs is given\n"
           "  --frames N            frames to run, then exit (a window runs until closed without it)\n"
           "  --script PATH         input script, one command a line (docs/desktop.md)\n"
           "  --seed N              random seed (default 1)\n"
           "  --trace PATH          JSON Lines trace of game events, log lines and scene loads\n"
           "  --bot                 a bot plays; it plays on when the window loses focus\n"
           "  --unpaced             frames back to back, each one target frame of game time (soak runs)\n"
           "  --game step|bouncer   the game to play (default step); the cloud-bouncer runs with\n"
           "                        Left/A, Right/D, Space/W/Up to jump, S/Down to dive; on its\n"
           "                        screens Enter presses the first button, Escape goes back\n"
           "  --scene NAME          scene of that game to load (default: its first, Game or Title)\n"
           "  --replay FILE         watch a replay file (F5 keeps the run played as one); it sets\n"
           "                        the run, so none of the flags above that change it may come with it\n"
           "  --speed N             with --replay: N game frames a window frame, 1 to 16 (default 1);\n"
           "                        while watching, Up or + doubles the speed, Down or - halves it\n"
           "  --help                this text\n"
           "Exit codes: 0 done, 1 the game could not start, 2 bad command line or script.\n";
}

}  // namespace desktop
