#include "app/headless/runner/Runner.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "app/session/RunFlags.h"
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
int Execute(session::OpenedRun& run, RunResult& result) {
    const session::RunSpec& runSpec = run.runSpec;
    const session::Replay* replay = run.replay ? &*run.replay : nullptr;
    session::PlaySession play(session::PlaySettingsFor(run, kTapFinger, session::TraceWriter::Flush::OnClose),
                              &result.err);
    if (std::string error; !play.OpenTrace(error)) {
        result.err += Join({"stepfall-headless: --trace: ", error, "\n"});
        return 2;
    }

    engine::Preferences prefs(runSpec.prefsPath);  // an empty path keeps it in memory
    const session::LogCapture log(play);
    platform::HeadlessDriver driver(runSpec.seed, runSpec.screenWidth, runSpec.screenHeight);
    // The engine's state was just made afresh; the run's store and settings go into it (the
    // store stays current through the engine's teardown, which drops it with the state).
    engine::Preferences::SetCurrent(&prefs);
    engine::Application::SetEditor(runSpec.dev);
    engine::SimulatedAdSettings& ads = engine::VideoAds::Simulated().settings;
    ads.ready = runSpec.adsReady;
    ads.outcome = runSpec.adResult;
    // Observers and do-nothing handlers, gone before the engine's teardown.
    const session::EngineHooks hooks(play);

    prefs.Load();  // a missing file is an empty store; a broken one is moved aside and reported
    std::optional<session::ReplayPlayback> playback;
    if (replay) playback.emplace(*replay, play).Start(prefs);
    if (!engine::SceneManager::Current().LoadSceneNow(runSpec.scene)) return 1;

    RunHooks runHooks(play, playback ? &*playback : nullptr, runSpec.dumpFrames);
    platform::FrameStep step(driver.engine(), runHooks, std::max(0L, runSpec.frames));
    while (step.Step(runSpec.dt)) {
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

RunResult Refused(const std::string& message) {
    RunResult result;
    result.err = message + '\n';
    result.exitCode = 2;
    return result;
}

}  // namespace

RunResult Run(session::OpenedRun run) {
    RunResult result;
    result.exitCode = Execute(run, result);
    return result;
}

RunResult RunHeadless(std::span<const std::string> args) {
    const session::ParsedRunSpec parsed = session::ParseRunSpec(args, session::RunnerFlags());
    if (!parsed.ok()) return Refused(parsed.error);
    if (parsed.runSpec.help) {
        RunResult result;
        result.out = UsageText();
        result.usage = true;
        return result;
    }
    session::OpenedRun run = session::OpenRun(parsed.runSpec, session::RunnerFlags());
    if (!run.ok()) return Refused(run.error);
    return Run(std::move(run));
}

}  // namespace runner
