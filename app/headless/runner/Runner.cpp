#include "app/headless/runner/Runner.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "app/session/CommandLine.h"
#include "app/session/ContentScenes.h"
#include "app/session/EngineHooks.h"
#include "app/session/PlaySession.h"
#include "app/session/ReplayPlayback.h"
#include "app/session/Summary.h"
#include "app/session/TextJoin.h"
#include "engine/ads/VideoAds.h"
#include "engine/platform/Application.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "platform/common/FrameStep.h"
#include "platform/headless/HeadlessDriver.h"

namespace runner {
namespace {

using session::Join;

// Taps (script taps, clicks and the bot's) use this finger; held fingers use their own ids.
constexpr int kTapFinger = 0;

session::PlaySettings PlaySettingsFor(const RunnerOptions& options, std::vector<ScriptCommand> script,
                                      const session::Replay* replay) {
    session::PlaySettings settings;
    settings.script = std::move(script);  // a long replay's commands are the run's largest block: never copied
    settings.tapFinger = replay ? replay->tapFinger : kTapFinger;
    settings.bot = options.bot;
    settings.bouncer = options.game == "bouncer";
    settings.seed = options.seed;
    settings.botMiss = options.botMiss;
    settings.tracePath = options.tracePath;
    return settings;
}

// The runner's side of the frame step: the replay's frame lengths and its input, the play
// session (script, bot, trace), and the scene dumps asked for.
class RunHooks final : public platform::GameHooks {
public:
    RunHooks(session::PlaySession& play, session::ReplayPlayback* playback, const std::vector<int>& dumps)
        : play_(play), playback_(playback), dumps_(dumps) {}

    bool BeforeFrame(long frame) override {
        frame_ = frame;
        if (playback_) playback_->BeforeFrame(frame);
        return play_.BeforeFrame(frame);
    }
    float FrameLength(float given) override { return playback_ ? playback_->FrameSeconds(frame_) : given; }
    void AfterFrame(long frame) override {
        play_.AfterFrame(frame);
        for (; next_ < dumps_.size() && dumps_[next_] <= frame; ++next_)
            if (dumps_[next_] == frame) play_.trace().Dump(frame, engine::Time::time());
    }

private:
    session::PlaySession& play_;
    session::ReplayPlayback* playback_;
    const std::vector<int>& dumps_;
    std::size_t next_ = 0;
    long frame_ = 0;
};

// One run: owns the engine and the play session while it lasts.
int Execute(const RunnerOptions& options, std::vector<ScriptCommand> script, const session::Replay* replay,
            RunResult& result) {
    session::PlaySession play(PlaySettingsFor(options, std::move(script), replay), &result.err);
    if (std::string error; !play.OpenTrace(error)) {
        result.err += Join({"stepfall-headless: --trace: ", error, "\n"});
        return 2;
    }

    engine::Preferences prefs(options.prefsPath);  // an empty path keeps it in memory
    const session::LogCapture log(play);
    platform::HeadlessDriver driver(options.seed, options.screenWidth, options.screenHeight);
    // The engine's state was just made afresh; the run's store and settings go into it (the
    // store stays current through the engine's teardown, which drops it with the state).
    engine::Preferences::SetCurrent(&prefs);
    engine::Application::SetEditor(options.dev);
    engine::SimulatedAdSettings& ads = engine::VideoAds::Simulated().settings;
    ads.ready = options.adReady;
    ads.outcome = options.adResult;
    // Observers and do-nothing handlers, gone before the engine's teardown.
    const session::EngineHooks hooks(play);

    prefs.Load();  // a missing file is an empty store; a broken one is moved aside and reported
    std::optional<session::ReplayPlayback> playback;
    if (replay) playback.emplace(*replay, play).Start(prefs);
    if (!engine::SceneManager::Current().LoadSceneNow(options.scene)) return 1;

    RunHooks runHooks(play, playback ? &*playback : nullptr, options.dumpFrames);
    platform::FrameStep step(driver.engine(), runHooks, std::max(0, options.frames));
    while (step.Step(options.dt)) {
    }
    // Quit: the notification every component gets when the application closes, then stop.
    if (step.quit()) driver.engine().Quit();

    result.out = session::SummaryJson(play.Counts(step.framesRun())) + '\n';
    if (std::string error; !play.trace().Close(error)) {
        result.err += Join({"stepfall-headless: --trace: ", error, "\n"});
        return 1;
    }
    return 0;
}

// A trace written over the prefs or the script file would destroy the run's own input.
std::string TraceClash(const RunnerOptions& options) {
    if (options.tracePath.empty()) return {};
    if (!options.prefsPath.empty() && session::SameFile(options.tracePath, options.prefsPath))
        return Join({"stepfall-headless: --trace: '", options.tracePath, "' is the --prefs file"});
    if (!options.scriptPath.empty() && session::SameFile(options.tracePath, options.scriptPath))
        return Join({"stepfall-headless: --trace: '", options.tracePath, "' is the --script file"});
    return {};
}

}  // namespace

RunResult Run(const RunnerOptions& options, std::vector<ScriptCommand> script, const session::Replay* replay) {
    RunResult result;
    result.exitCode = Execute(options, std::move(script), replay, result);
    return result;
}

RunnerOptions OptionsForReplay(const session::Replay& replay, const RunnerOptions& given) {
    RunnerOptions o;
    o.game = replay.game;
    o.scene = replay.scene;
    o.sceneGiven = true;
    o.frames = static_cast<int>(replay.frames);
    o.dt = replay.dt;
    o.seed = replay.seed;
    o.screenWidth = replay.screenWidth;
    o.screenHeight = replay.screenHeight;
    o.dev = replay.dev;
    o.adReady = replay.adsReady;
    o.bot = replay.bot;
    o.botMiss = replay.botMiss;
    o.tracePath = given.tracePath;
    o.dumpFrames = given.dumpFrames;
    o.replayPath = given.replayPath;
    return o;
}

namespace {

// --replay FILE: the file sets the run; only the trace and the dumps come from the command line.
RunResult RunReplay(const RunnerOptions& given) {
    RunResult result;
    auto refuse = [&](const std::string& message) {
        result.err = message + '\n';
        result.exitCode = 2;
        return result;
    };
    if (!given.runFlag.empty())
        return refuse(Join({"stepfall-headless: ", given.runFlag, " cannot be given with --replay (the replay file sets the run)"}));
    if (!given.tracePath.empty() && session::SameFile(given.tracePath, given.replayPath))
        return refuse(Join({"stepfall-headless: --trace: '", given.tracePath, "' is the --replay file"}));
    std::string text;
    std::string error;
    if (!session::ReadFile(given.replayPath, text, error))
        return refuse(Join({"stepfall-headless: --replay: cannot read '", given.replayPath, "': ", error}));
    session::ParsedReplay parsed = session::ParseReplay(text);
    if (!parsed.ok()) return refuse(Join({"stepfall-headless: --replay: ", parsed.error}));
    const RunnerOptions options = OptionsForReplay(parsed.replay, given);
    session::RegisterContentScenes(options.game);
    if (!engine::SceneManager::Current().IsRegistered(options.scene))
        return refuse(Join({"stepfall-headless: --replay: no scene named '", options.scene, "' in the game '",
                            options.game, "'"}));
    return Run(options, std::move(parsed.commands), &parsed.replay);
}

}  // namespace

RunResult RunHeadless(std::span<const std::string> args) {
    RunResult result;
    const ParsedOptions parsed = ParseOptions(args);
    if (!parsed.ok()) {
        result.err = parsed.error + '\n';
        result.exitCode = 2;
        return result;
    }
    const RunnerOptions& options = parsed.options;
    if (options.help) {
        result.out = UsageText();
        result.usage = true;
        return result;
    }
    if (!options.replayPath.empty()) return RunReplay(options);

    if (std::string clash = TraceClash(options); !clash.empty()) {
        result.err = clash + '\n';
        result.exitCode = 2;
        return result;
    }

    session::ParsedScript script;
    if (!options.scriptPath.empty()) {
        std::string text;
        std::string error;
        if (!session::ReadFile(options.scriptPath, text, error)) {
            result.err = Join({"stepfall-headless: --script: cannot read '", options.scriptPath, "': ", error, "\n"});
            result.exitCode = 2;
            return result;
        }
        script = session::ParseScript(text);
        if (!script.ok()) {
            result.err = script.error + '\n';
            result.exitCode = 2;
            return result;
        }
    }

    session::RegisterContentScenes(options.game);
    if (!engine::SceneManager::Current().IsRegistered(options.scene)) {
        result.err = Join({"stepfall-headless: --scene: no scene named '", options.scene, "' in the game '",
                           options.game, "'\n"});
        result.exitCode = 2;
        return result;
    }
    return Run(options, std::move(script.commands));
}

}  // namespace runner
