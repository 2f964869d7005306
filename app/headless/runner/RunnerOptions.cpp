/*
 * Turns the program's arguments into a RunnerOptions or into a single error message. ParseOptions
 * walks the arguments from left to right, checks each value as it is read and stops at the first
 * bad one; session helpers do the splitting and number parsing, and Bad words most of the
 * rejections. Defaults that depend on several flags are settled after the walk, so the order of
 * flags does not matter to them. Paths are only stored here, and a clash between a replay and
 * other flags is only recorded in runFlag, not rejected. UsageText describes the same flags by
 * hand.
 */
#include "app/headless/runner/RunnerOptions.h"

#include "app/session/CommandLine.h"
#include "app/session/TextJoin.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string_view>

namespace runner {
namespace {

using session::Join;

// Words the rejection of a value so that it reads on from `expected`: "--ad-ready maybe" gives
// "stepfall-headless: --ad-ready: 'maybe' is not yes or no".
std::string Bad(std::string_view flag, const std::string& value, std::string_view expected) {
    return Join({"stepfall-headless: ", flag, ": '", value, "' is not ", expected});
}

}  // namespace

// On an error the options hold whatever was read before the bad argument, so check ok() before
// using them. A repeated single-value flag overwrites the earlier value, while --dump-at
// accumulates. --help does not end the walk: a bad flag after it is still an error.
ParsedOptions ParseOptions(std::span<const std::string> args) {
    ParsedOptions result;
    RunnerOptions& o = result.options;
    // The message must not be empty, because ok() takes an empty error for success.
    auto fail = [&](std::string message) {
        result.error = std::move(message);
        return result;
    };

    for (std::size_t i = 0; i < args.size(); ++i) {
        // The parts are bound by value because `value` is filled in below when it comes from the
        // next argument.
        auto [flag, value, hasInlineValue] = session::SplitFlag(args[i]);
        // rfind from position 0 can match only at the start, which makes this a prefix test; "-h"
        // or a bare word stops here.
        if (flag.rfind("--", 0) != 0)
            return fail(Join({"stepfall-headless: unexpected argument '", flag, "' (see --help)"}));

        // Flags without a value.
        if (flag == "--dev" || flag == "--bot" || flag == "--help") {
            if (hasInlineValue) return fail(Join({"stepfall-headless: ", flag, " takes no value"}));
            // Keeps the first flag that sets the run; --help sets nothing, so it is left out.
            if (flag != "--help" && o.runFlag.empty()) o.runFlag = flag;
            if (flag == "--dev") o.dev = true;
            if (flag == "--bot") o.bot = true;
            if (flag == "--help") o.help = true;
            continue;
        }

        // Each name here needs a branch in the chain below, which has no final else: a name
        // without one would be accepted and its value dropped.
        static constexpr std::string_view kValued[] = {"--game",   "--scene",  "--frames",    "--dt",        "--seed",
                                                       "--screen", "--prefs",     "--ad-ready",  "--ad-result",
                                                       "--script", "--trace",     "--dump-at",   "--bot-miss",
                                                       "--replay"};
        // Checked before a value is fetched, so an unknown flag in last place is reported as
        // unknown and not as lacking a value.
        if (std::find(std::begin(kValued), std::end(kValued), flag) == std::end(kValued))
            return fail(Join({"stepfall-headless: unknown flag '", flag, "' (see --help)"}));
        if (!hasInlineValue) {
            if (i + 1 >= args.size()) return fail(Join({"stepfall-headless: ", flag, " needs a value"}));
            // Takes the next argument whatever it looks like and steps over it: "--scene --dev"
            // loads a scene named "--dev" and leaves dev off.
            value = args[++i];
        }

        // The three flags excluded here may accompany a replay. With "--trace t --seed 5 --dt
        // 1/60", runFlag ends up as "--seed".
        if (flag != "--trace" && flag != "--dump-at" && flag != "--replay" && o.runFlag.empty()) o.runFlag = flag;
        long long whole = 0;
        if (flag == "--scene") {
            if (value.empty()) return fail("stepfall-headless: --scene needs a scene name");
            o.scene = value;
            // Needed because the scene's text cannot show whether "Game" was asked for or is the
            // default.
            o.sceneGiven = true;
        } else if (flag == "--game") {
            if (value != "step" && value != "bouncer") return fail(Bad(flag, value, "step or bouncer"));
            o.game = value;
        } else if (flag == "--frames") {
            // The INT_MAX limit keeps the narrowing cast below from losing anything; --dump-at
            // relies on the same limit.
            if (!session::ParseWhole(value, 0, INT_MAX, whole)) return fail(Bad(flag, value, "a whole number of frames >= 0"));
            o.frames = static_cast<int>(whole);
        } else if (flag == "--dt") {
            if (!session::ParsePositiveSeconds(value, o.dt)) return fail(Bad(flag, value, "a number of seconds > 0 (such as 0.025 or 1/40)"));
        } else if (flag == "--seed") {
            if (!session::ParseSeed(value, o.seed)) return fail(Bad(flag, value, "a whole number >= 0"));
        } else if (flag == "--screen") {
            if (!session::ParseSize(value, 1, 100000, o.screenWidth, o.screenHeight)) return fail(Bad(flag, value, "WIDTHxHEIGHT in pixels (such as 1080x1920)"));
        } else if (flag == "--prefs") {
            // An empty path means the in-memory store, so "--prefs=" is refused rather than
            // quietly choosing it. The script, trace and replay paths follow the same rule.
            if (value.empty()) return fail("stepfall-headless: --prefs needs a file path");
            o.prefsPath = value;
        } else if (flag == "--ad-ready") {
            if (value != "yes" && value != "no") return fail(Bad(flag, value, "yes or no"));
            o.adReady = value == "yes";
        } else if (flag == "--ad-result") {
            if (value == "finished") o.adResult = engine::ShowResult::Finished;
            else if (value == "skipped") o.adResult = engine::ShowResult::Skipped;
            else if (value == "failed") o.adResult = engine::ShowResult::Failed;
            else return fail(Bad(flag, value, "finished, skipped or failed"));
        } else if (flag == "--script") {
            if (value.empty()) return fail("stepfall-headless: --script needs a file path");
            o.scriptPath = value;
        } else if (flag == "--trace") {
            if (value.empty()) return fail("stepfall-headless: --trace needs a file path");
            o.tracePath = value;
        } else if (flag == "--dump-at") {
            if (!session::ParseWhole(value, 0, INT_MAX, whole)) return fail(Bad(flag, value, "a frame number >= 0"));
            o.dumpFrames.push_back(static_cast<int>(whole));
        } else if (flag == "--replay") {
            if (value.empty()) return fail("stepfall-headless: --replay needs a file path");
            o.replayPath = value;
        } else if (flag == "--bot-miss") {
            if (!session::ParseChance(value, o.botMiss)) return fail(Bad(flag, value, "a chance between 0 and 1"));
        }
    }
    // unique drops only neighbouring duplicates, so the sort must come first: 40, 12, 40 becomes
    // 12, 40, 40 and then 12, 40.
    std::sort(o.dumpFrames.begin(), o.dumpFrames.end());
    o.dumpFrames.erase(std::unique(o.dumpFrames.begin(), o.dumpFrames.end()), o.dumpFrames.end());
    // Waits until all flags are read, so --scene wins on either side of --game: "--scene Game
    // --game bouncer" keeps Game.
    if (!o.sceneGiven && o.game == "bouncer") o.scene = "Title";
    return result;
}

// Returns a string literal, which the caller must not free. The defaults in the text are typed
// copies of the initialisers in RunnerOptions, such as 2400 frames, and must be changed along with
// them.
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
