/*
 * Three tables of command-line flags, each row tying a flag's name to a small setter that checks
 * one value and writes it into the run description. ParseRunSpec copies a table's defaults, finds
 * each argument's row by name and calls its setter; names are unique within a table, so row order
 * changes nothing. Setters touch only the description they are given. Rules that span several
 * flags are left to the parser, since a setter cannot know which flags are still to come.
 */
#include "app/session/RunFlags.h"

#include <climits>

#include "app/session/CommandLine.h"

namespace session {
namespace {

// What the flags set. Each answers false for a bad value and then leaves `runSpec` as it was.
bool SetGame(RunSpec& s, const std::string& v) { return content::ParseGameId(v, s.game); }
// Any text passes, because the game it belongs to may be named by a later flag. The tables give
// this flag an empty-value message, so an empty name is refused before it gets here.
bool SetScene(RunSpec& s, const std::string& v) { s.scene = v; return true; }
bool SetSeed(RunSpec& s, const std::string& v) { return ParseSeed(v, s.seed); }
bool SetDt(RunSpec& s, const std::string& v) { return ParsePositiveSeconds(v, s.dt); }
bool SetBotMiss(RunSpec& s, const std::string& v) { return ParseChance(v, s.botMiss); }
bool SetPrefs(RunSpec& s, const std::string& v) { s.prefsPath = v; return true; }
bool SetScript(RunSpec& s, const std::string& v) { s.scriptPath = v; return true; }
bool SetTrace(RunSpec& s, const std::string& v) { s.tracePath = v; return true; }
bool SetReplay(RunSpec& s, const std::string& v) { s.replayPath = v; return true; }
bool SetScreenshot(RunSpec& s, const std::string& v) { s.screenshotPath = v; return true; }
// Setters of switches ignore their second argument: the parser turns down a switch written with
// "=" before calling them.
bool SetDev(RunSpec& s, const std::string&) { s.dev = true; return true; }
bool SetBot(RunSpec& s, const std::string&) { s.bot = true; return true; }
bool SetHelp(RunSpec& s, const std::string&) { s.help = true; return true; }
bool SetFullscreen(RunSpec& s, const std::string&) { s.fullscreen = true; return true; }
bool SetMute(RunSpec& s, const std::string&) {
    s.audio = false;
    return true;
}
bool SetUnpaced(RunSpec& s, const std::string&) { s.unpaced = true; return true; }
bool SetControls(RunSpec& s, const std::string&) { s.controls = true; return true; }

// The match is exact and case-sensitive: with "yes" and "no", "Yes" is refused. `out` is written
// only after the check, so a bad value leaves the earlier setting in place.
bool SetChoice(const std::string& v, const char* on, const char* off, bool& out) {
    if (v != on && v != off) return false;
    out = v == on;
    return true;
}
// Writes the same member as SetAds below; the two differ only in the words they take.
bool SetAdReady(RunSpec& s, const std::string& v) { return SetChoice(v, "yes", "no", s.adsReady); }
bool SetAds(RunSpec& s, const std::string& v) { return SetChoice(v, "on", "off", s.adsReady); }
bool SetTest(RunSpec& s, const std::string& v) { return SetChoice(v, "1", "0", s.test); }

bool SetAdResult(RunSpec& s, const std::string& v) {
    if (v == "finished") s.adResult = engine::ShowResult::Finished;
    else if (v == "skipped") s.adResult = engine::ShowResult::Skipped;
    else if (v == "failed") s.adResult = engine::ShowResult::Failed;
    else return false;
    return true;
}

// Both callers keep `max` within what a long holds, so the cast cannot lose digits.
bool SetFrames(RunSpec& s, const std::string& v, long long min, long long max) {
    long long whole = 0;
    if (!ParseWhole(v, min, max, whole)) return false;
    s.frames = static_cast<long>(whole);
    return true;
}
// Zero frames is a valid run here, while a window needs at least one. Neither range admits -1,
// which the description keeps for "no limit".
bool SetRunnerFrames(RunSpec& s, const std::string& v) { return SetFrames(s, v, 0, INT_MAX); }
bool SetWindowFrames(RunSpec& s, const std::string& v) { return SetFrames(s, v, 1, LONG_MAX); }

// Notes that the speed was given, since the value alone cannot tell an explicit 1 from the
// default; the parser needs this to refuse a speed without a replay. The desktop table spells the
// upper limit out as 16, so that text has to change along with kMaxReplaySpeed.
bool SetSpeed(RunSpec& s, const std::string& v) {
    long long whole = 0;
    if (!ParseWhole(v, 1, kMaxReplaySpeed, whole)) return false;
    s.speed = static_cast<int>(whole);
    s.speedGiven = true;
    return true;
}

// Kept unread: a damaged link is not a bad flag value at this point.
bool SetRunLink(RunSpec& s, const std::string& v) {
    s.runLink = v;
    return true;
}

// The page's watching speeds: the steps of its speed button.
bool SetPageSpeed(RunSpec& s, const std::string& v) {
    // Only these one-character texts get past, which is what makes the digit arithmetic below
    // valid: '8' - '0' is 8.
    if (v != "1" && v != "2" && v != "4" && v != "8") return false;
    s.speed = v[0] - '0';
    return true;
}

bool SetDumpAt(RunSpec& s, const std::string& v) {
    long long whole = 0;
    if (!ParseWhole(v, 0, INT_MAX, whole)) return false;
    // Adds instead of replacing, so the flag can be repeated. Order and duplicates are settled by
    // the parser after the last argument.
    s.dumpFrames.push_back(static_cast<int>(whole));
    return true;
}

bool SetScreen(RunSpec& s, const std::string& v, long long min, long long max) {
    if (!ParseSize(v, min, max, s.screenWidth, s.screenHeight)) return false;
    // Tells a size that was asked for from one that merely equals the default.
    s.screenGiven = true;
    return true;
}
bool SetRunnerScreen(RunSpec& s, const std::string& v) { return SetScreen(s, v, 1, 100000); }
bool SetWindow(RunSpec& s, const std::string& v) { return SetScreen(s, v, 16, 16384); }

// Completes a message after the flag's name, as in "stepfall-headless: --prefs needs a file path".
constexpr const char* kFilePath = "needs a file path";
constexpr const char* kAValue = "needs a value";

// Gives the runner an end when no --frames is given, in place of the endless -1. At the default
// 1/40 second a frame, 2400 frames make 60 seconds of game time.
RunSpec RunnerDefaults() {
    RunSpec runSpec;
    runSpec.frames = 2400;
    return runSpec;
}

// Half of 1080x1920 in each direction, so the shape stays 9:16. The frame count stays at -1, and
// the window runs until the player or the game ends it.
RunSpec WindowDefaults() {
    RunSpec runSpec;
    runSpec.screenWidth = 540;  // portrait
    runSpec.screenHeight = 960;
    return runSpec;
}

}  // namespace

// The rows are static because the returned description holds only a span over them. Rows with a
// setter that takes any text have an empty-value message and no `expected`, which would never be
// shown. --replay must keep replaySets false: otherwise it would be recorded as a flag that
// clashes with itself.
const RunFlags& RunnerFlags() {
    static const RunFlag flags[] = {
        {.name = "--dev", .takesValue = false, .apply = &SetDev},
        {.name = "--bot", .takesValue = false, .apply = &SetBot},
        {.name = "--help", .takesValue = false, .replaySets = false, .apply = &SetHelp},
        {.name = "--game", .expected = content::GameNameChoice(), .apply = &SetGame},
        {.name = "--scene", .whenEmpty = "needs a scene name", .apply = &SetScene},
        {.name = "--frames", .expected = "a whole number of frames >= 0", .apply = &SetRunnerFrames},
        {.name = "--dt", .expected = "a number of seconds > 0 (such as 0.025 or 1/40)", .apply = &SetDt},
        {.name = "--seed", .expected = "a whole number >= 0", .apply = &SetSeed},
        {.name = "--screen", .expected = "WIDTHxHEIGHT in pixels (such as 1080x1920)", .apply = &SetRunnerScreen},
        {.name = "--prefs", .whenEmpty = kFilePath, .apply = &SetPrefs},
        {.name = "--ad-ready", .expected = "yes or no", .apply = &SetAdReady},
        {.name = "--ad-result", .expected = "finished, skipped or failed", .apply = &SetAdResult},
        {.name = "--script", .whenEmpty = kFilePath, .apply = &SetScript},
        {.name = "--trace", .replaySets = false, .whenEmpty = kFilePath, .apply = &SetTrace},
        {.name = "--dump-at", .replaySets = false, .expected = "a frame number >= 0", .apply = &SetDumpAt},
        {.name = "--bot-miss", .expected = "a chance between 0 and 1", .apply = &SetBotMiss},
        {.name = "--replay", .replaySets = false, .whenEmpty = kFilePath, .apply = &SetReplay},
    };
    // Built on the first call and shared afterwards; callers get a reference and copy the defaults
    // before changing them.
    static const RunFlags program{
        .program = "stepfall-headless", .flags = flags, .defaults = RunnerDefaults(), .prefsName = "--prefs file"};
    return program;
}

// --window may go with --replay, unlike the runner's --screen, as it sizes the window and not the
// recorded run. --seed, --scene, --game, --frames, --script, --bot, --prefs and --ads decide the
// run and are refused beside a replay.
const RunFlags& DesktopFlags() {
    static const RunFlag flags[] = {
        {.name = "--fullscreen", .takesValue = false, .replaySets = false, .apply = &SetFullscreen},
        {.name = "--bot", .takesValue = false, .apply = &SetBot},
        {.name = "--mute", .takesValue = false, .replaySets = false, .apply = &SetMute},
        {.name = "--unpaced", .takesValue = false, .replaySets = false, .apply = &SetUnpaced},
        {.name = "--help", .takesValue = false, .replaySets = false, .apply = &SetHelp},
        {.name = "--window", .replaySets = false, .expected = "WIDTHxHEIGHT in pixels (such as 540x960)", .apply = &SetWindow},
        {.name = "--prefs", .whenEmpty = kAValue, .apply = &SetPrefs},
        {.name = "--ads", .expected = "on or off", .apply = &SetAds},
        {.name = "--screenshot", .replaySets = false, .whenEmpty = kAValue, .apply = &SetScreenshot},
        {.name = "--frames", .expected = "a whole number of frames >= 1", .apply = &SetWindowFrames},
        {.name = "--script", .whenEmpty = kAValue, .apply = &SetScript},
        {.name = "--seed", .expected = "a whole number >= 0", .apply = &SetSeed},
        {.name = "--trace", .replaySets = false, .whenEmpty = kAValue, .apply = &SetTrace},
        {.name = "--scene", .whenEmpty = kAValue, .apply = &SetScene},
        {.name = "--game", .expected = content::GameNameChoice(), .whenEmpty = kAValue, .apply = &SetGame},
        {.name = "--replay", .replaySets = false, .whenEmpty = kAValue, .apply = &SetReplay},
        {.name = "--speed", .replaySets = false, .expected = "a whole number of game frames a window frame, 1 to 16",
         .apply = &SetSpeed},
    };
    // Lenient is left false, so the first bad argument ends the reading with an error.
    static const RunFlags program{
        .program = "stepfall", .flags = flags, .defaults = WindowDefaults(), .prefsName = "preferences file"};
    return program;
}

// No row is marked as set by a replay: the parser returns before its cross-flag rules for a
// lenient table, so the mark would have no effect. A bad value such as ?seed=x becomes a warning
// and the seed stays at 1 if nothing set it earlier.
const RunFlags& PageFlags() {
    static const RunFlag flags[] = {
        {.name = "--test", .replaySets = false, .expected = "1 or 0", .apply = &SetTest},
        {.name = "--seed", .replaySets = false, .expected = "a whole number >= 0", .apply = &SetSeed},
        {.name = "--game", .replaySets = false, .expected = content::GameNameChoice(), .apply = &SetGame},
        {.name = "--scene", .replaySets = false, .whenEmpty = kAValue, .apply = &SetScene},
        {.name = "--controls", .takesValue = false, .replaySets = false, .apply = &SetControls},
        {.name = "--speed", .replaySets = false, .expected = "1, 2, 4 or 8", .apply = &SetPageSpeed},
        {.name = "--run", .replaySets = false, .whenEmpty = kAValue, .apply = &SetRunLink},
    };
    // Starts from the plain defaults, 1080x1920 and no frame limit, as the page has no flag for
    // either.
    static const RunFlags program{.program = "stepfall",
                                  .flags = flags,
                                  .defaults = RunSpec{},
                                  .lenient = true,
                                  .prefsName = "preferences file",
                                  .fallBackToFirstScene = true};
    return program;
}

}  // namespace session
