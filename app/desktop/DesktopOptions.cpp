/*
 * Turns the command line into a DesktopOptions in one pass, followed by checks on how the flags
 * combine. The pass splits each argument into flag and value, sorts it into switches or valued
 * flags, and stores the result over the defaults. Rules that span several flags wait until the
 * loop ends, so the order of the flags doesn't matter. The first problem found ends the parse with
 * its message in the error member, and the options then hold whatever had been read so far.
 */
#include "app/desktop/DesktopOptions.h"

#include "app/session/CommandLine.h"

#include <algorithm>
#include <climits>
#include <string_view>

namespace desktop {
namespace {

// Bad("--ads", "maybe", "on or off") gives "stepfall: --ads: 'maybe' is not on or off", so
// `expected` has to read on after "is not".
std::string Bad(std::string_view flag, const std::string& value, std::string_view expected) {
    return "stepfall: " + std::string(flag) + ": '" + value + "' is not " + std::string(expected);
}

}  // namespace

// A repeated flag overwrites its earlier value: --seed 1 --seed 2 leaves 2. --help doesn't stop
// the parse, so a bad flag after it still yields an error.
ParsedDesktopOptions ParseDesktopOptions(std::span<const std::string> args) {
    ParsedDesktopOptions result;
    DesktopOptions& o = result.options;
    bool sceneGiven = false;
    bool speedGiven = false;
    std::string runFlag;  // the first flag given that a replay sets
    // Returns a copy of the whole result, so a caller must check ok() before using the options.
    auto fail = [&](std::string message) {
        result.error = std::move(message);
        return result;
    };

    for (std::size_t i = 0; i < args.size(); ++i) {
        auto [flag, value, inlineValue] = session::SplitFlag(args[i]);
        // rfind from position 0 can match at the very start alone, which makes this a prefix test.
        if (flag.rfind("--", 0) != 0) return fail("stepfall: unexpected argument '" + flag + "' (see --help)");

        // A new switch needs its name here and a line of its own below; with the name alone it
        // would be accepted and do nothing.
        static constexpr std::string_view kSwitches[] = {"--fullscreen", "--bot", "--mute", "--unpaced", "--help"};
        if (std::find(std::begin(kSwitches), std::end(kSwitches), flag) != std::end(kSwitches)) {
            if (inlineValue) return fail("stepfall: " + flag + " takes no value");
            // --bot is the one switch that changes the run itself, so it counts as a run flag like
            // those in kRunFlags.
            if (flag == "--bot" && runFlag.empty()) runFlag = flag;
            if (flag == "--fullscreen") o.fullscreen = true;
            if (flag == "--bot") o.bot = true;
            if (flag == "--unpaced") o.unpaced = true;
            if (flag == "--mute") o.audio = false;
            if (flag == "--help") o.help = true;
            continue;
        }
        // These take a value. As with the switches, a name listed here without a branch in the
        // chain below would be read and dropped.
        static constexpr std::string_view kValued[] = {"--window", "--prefs",  "--ads",   "--screenshot", "--frames",
                                                       "--script", "--seed",   "--trace", "--scene", "--game", "--replay",
                                                       "--speed"};
        if (std::find(std::begin(kValued), std::end(kValued), flag) == std::end(kValued))
            return fail("stepfall: unknown flag '" + flag + "' (see --help)");
        if (!inlineValue) {
            if (i + 1 >= args.size()) return fail("stepfall: " + flag + " needs a value");
            // The next argument is taken whatever it looks like: in --prefs --bot, "--bot" becomes
            // the path. Advancing i keeps the loop from reading it again as a flag.
            value = args[++i];
        }

        // What a replay file decides for itself. --window, --trace, --screenshot and --speed are
        // absent because they may accompany --replay.
        static constexpr std::string_view kRunFlags[] = {"--prefs", "--ads",  "--frames", "--script",
                                                         "--seed",  "--scene", "--game"};
        if (runFlag.empty() && std::find(std::begin(kRunFlags), std::end(kRunFlags), flag) != std::end(kRunFlags))
            runFlag = flag;
        // Numbers are range-checked at this width first, so the casts to long and int below lose
        // nothing.
        long long whole = 0;
        if (flag == "--window") {
            if (!session::ParseSize(value, 16, 16384, o.width, o.height)) return fail(Bad(flag, value, "WIDTHxHEIGHT in pixels (such as 540x960)"));
            o.windowGiven = true;
        } else if (flag == "--ads") {
            if (value != "on" && value != "off") return fail(Bad(flag, value, "on or off"));
            o.ads = value == "on";
        } else if (flag == "--frames") {
            // The minimum of 1 keeps a given count apart from the default -1, which the
            // --screenshot check below reads as "no --frames".
            if (!session::ParseWhole(value, 1, LONG_MAX, whole)) return fail(Bad(flag, value, "a whole number of frames >= 1"));
            o.frames = static_cast<long>(whole);
        } else if (flag == "--speed") {
            // The message spells out the limit as 16, so it has to change together with
            // kMaxReplaySpeed.
            if (!session::ParseWhole(value, 1, kMaxReplaySpeed, whole))
                return fail(Bad(flag, value, "a whole number of game frames a window frame, 1 to 16"));
            o.speed = static_cast<int>(whole);
            speedGiven = true;
        } else if (flag == "--seed") {
            if (!session::ParseSeed(value, o.seed)) return fail(Bad(flag, value, "a whole number >= 0"));
        } else if (value.empty()) {
            // Guards the text flags that follow: an empty path, as in --replay=, would otherwise
            // look the same as the flag not being given.
            return fail("stepfall: " + flag + " needs a value");
        } else if (flag == "--prefs") {
            o.prefsPath = value;
        } else if (flag == "--screenshot") {
            o.screenshotPath = value;
        } else if (flag == "--script") {
            o.scriptPath = value;
        } else if (flag == "--trace") {
            o.tracePath = value;
        } else if (flag == "--replay") {
            o.replayPath = value;
        } else if (flag == "--scene") {
            o.scene = value;
            sceneGiven = true;
        } else if (flag == "--game") {
            if (value != "step" && value != "bouncer") return fail(Bad(flag, value, "step or bouncer"));
            o.game = value;
        }
    }
    // Runs after the loop because --scene may come before or after --game. --game bouncer alone
    // loads "Title"; with --scene X it keeps X.
    if (!sceneGiven && o.game == "bouncer") o.scene = "Title";
    // Names the first offending flag: --seed 3 --bot --replay r reports --seed.
    if (!o.replayPath.empty() && !runFlag.empty())
        return fail("stepfall: " + runFlag + " cannot be given with --replay (the replay file sets the run)");
    // Tests speedGiven, not the value, since --speed 1 equals the default and would slip through.
    if (speedGiven && o.replayPath.empty()) return fail("stepfall: --speed is for watching a replay (--replay FILE)");
    // A replay is exempt: --frames together with --replay has already been refused above.
    if (!o.screenshotPath.empty() && o.frames < 0 && o.replayPath.empty())
        return fail("stepfall: --screenshot needs --frames N");
    return result;
}

// The defaults and limits quoted here are plain text, so a change to DesktopOptions or
// kMaxReplaySpeed must be repeated by hand.
const char* DesktopUsage() {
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
