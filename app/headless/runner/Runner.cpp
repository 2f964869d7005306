#include "app/headless/runner/Runner.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "app/headless/runner/Bot.h"
#include "app/headless/runner/CreationCounter.h"
#include "app/headless/runner/GameEventListeners.h"
#include "app/headless/runner/Summary.h"
#include "app/headless/runner/TextJoin.h"
#include "app/headless/runner/TraceWriter.h"
#include "engine/ads/VideoAds.h"
#include "engine/events/EventRegistry.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/core/GameManager.h"
#include "platform/headless/HeadlessDriver.h"

namespace runner {
namespace {

// Taps (script taps, clicks and the bot's) use this finger; held fingers use their own ids.
constexpr int kTapFinger = 0;

engine::GameObject* FindActiveObject(std::string_view name) {
    auto& scenes = engine::SceneManager::Current();
    if (const engine::Scene* loaded = scenes.activeScene())
        if (engine::GameObject* go = loaded->Find(name)) return go;
    return scenes.persistentScene().Find(name);
}

// One run: owns the engine, the trace and the counters while it lasts. The engine's
// observers are plain function pointers, so the run in progress is reached through s_current.
class HeadlessRun final : public engine::LogSink {
public:
    HeadlessRun(const RunnerOptions& options, const std::vector<ScriptCommand>& script, RunResult& result)
        : options_(options), script_(script), result_(result), bot_(options.seed, BotSettings{.missChance = options.botMiss}) {}

    int Execute();

    void Write(engine::LogLevel level, std::string_view text) override {
        trace_.Log(frame_, engine::Time::time(), level, text);
        if (level == engine::LogLevel::Info) return;
        result_.err += '[';
        result_.err += engine::LogLevelName(level);
        result_.err += "] ";
        result_.err.append(text.data(), text.size());
        result_.err += '\n';
    }

private:
    // Installs the run's observers and log sink for the scope of the engine, and removes them
    // before the engine is torn down, so that the teardown is neither traced nor counted.
    class Hooks {
    public:
        explicit Hooks(HeadlessRun& run) : previousObserver_(engine::EventRegistry::GetRaiseObserver()) {
            s_current = &run;
            engine::EventRegistry::SetRaiseObserver(&HeadlessRun::OnRaise);
            engine::SceneManager::Current().SetLoadObserver(&HeadlessRun::OnLoad);
        }
        ~Hooks() {
            engine::EventRegistry::SetRaiseObserver(previousObserver_);
            engine::SceneManager::Current().SetLoadObserver(nullptr);
            s_current = nullptr;
        }
        Hooks(const Hooks&) = delete;
        Hooks& operator=(const Hooks&) = delete;

    private:
        engine::EventRegistry::RaiseObserver previousObserver_;
    };

    class SinkScope {
    public:
        explicit SinkScope(engine::LogSink& sink) : sink_(sink) {
            engine::Log::SetEchoToStderr(false);
            engine::Log::AddSink(&sink_);
        }
        ~SinkScope() { engine::Log::RemoveSink(&sink_); }
        SinkScope(const SinkScope&) = delete;
        SinkScope& operator=(const SinkScope&) = delete;

    private:
        engine::LogSink& sink_;
    };

    class CurrentPrefs {
    public:
        explicit CurrentPrefs(engine::Preferences& prefs) { engine::Preferences::SetCurrent(&prefs); }
        ~CurrentPrefs() { engine::Preferences::SetCurrent(nullptr); }
        CurrentPrefs(const CurrentPrefs&) = delete;
        CurrentPrefs& operator=(const CurrentPrefs&) = delete;
    };

    static void OnRaise(const char* name, const double* args, int count) {
        if (s_current) s_current->Raised(name, args, count);
    }
    static void OnLoad(const std::string& scene) {
        if (s_current) s_current->Loaded(scene);
    }

    void Raised(const char* name, const double* args, int count) {
        if (std::strcmp(name, "OnGameOverStarted") == 0) ++gameOvers_;
        if (options_.bot) bot_.OnEvent(name);
        trace_.Event(frame_, engine::Time::time(), name, args, count);
    }
    void Loaded(const std::string& scene) {
        trace_.Load(frame_, engine::Time::time(), scene);
        counter_.OnSceneLoaded();
        bot_.OnSceneLoaded();
    }

    void TouchDown(int finger, engine::Vec2 pixel) {
        counter_.OnTouch();
        engine::Input::QueueTouchDown(finger, pixel);
    }
    void Tap(engine::Vec2 pixel) {
        TouchDown(kTapFinger, pixel);
        tapReleases_.push_back(kTapFinger);
    }
    // Applies one script command before its frame; false for quit.
    bool Apply(const ScriptCommand& c);
    void ApplyBot();
    void Warn(const ScriptCommand& c, const std::string& what) {
        engine::Log::Warning(Join({"script line ", std::to_string(c.line), ": ", what}));
    }
    // Lifts the taps and releases the buttons of the frame before.
    void ReleaseLastFrame() {
        for (int finger : tapReleases_) engine::Input::QueueTouchUp(finger);
        tapReleases_.clear();
        for (const std::string& button : buttonReleases_) engine::Input::QueueButtonUp(button);
        buttonReleases_.clear();
    }

    static inline HeadlessRun* s_current = nullptr;

    const RunnerOptions& options_;
    const std::vector<ScriptCommand>& script_;
    RunResult& result_;
    TraceWriter trace_;
    CreationCounter counter_;
    Bot bot_;
    long frame_ = 0;  // the frame running, or the next to run between frames
    int gameOvers_ = 0;
    std::vector<int> tapReleases_;
    std::vector<std::string> buttonReleases_;
};

bool HeadlessRun::Apply(const ScriptCommand& c) {
    switch (c.kind) {
        case CommandKind::Tap: Tap(c.position); break;
        case CommandKind::Down: TouchDown(c.finger, c.position); break;
        case CommandKind::Up: engine::Input::QueueTouchUp(c.finger); break;
        case CommandKind::Click: {
            engine::GameObject* go = FindActiveObject(c.name);
            const engine::RectTransform* rect = go ? go->GetComponent<engine::RectTransform>() : nullptr;
            if (rect)
                Tap(rect->ScreenRect().center());
            else
                Warn(c, Join({"click: no active UI object named '", c.name, "'"}));
            break;
        }
        case CommandKind::Press: {
            engine::GameObject* go = FindActiveObject(c.name);
            engine::Selectable* selectable = go ? go->GetComponent<engine::Selectable>() : nullptr;
            if (selectable)
                selectable->OnPointerClick();
            else
                Warn(c, Join({"press: no active button named '", c.name, "'"}));
            break;
        }
        case CommandKind::Pause:
        case CommandKind::Resume:
            if (game::GameManager* gm = engine::FindObjectOfType<game::GameManager>()) {
                if (c.kind == CommandKind::Pause)
                    gm->Pause();
                else
                    gm->Resume();
            } else {
                Warn(c, Join({c.kind == CommandKind::Pause ? "pause" : "resume", ": the scene has no GameManager"}));
            }
            break;
        case CommandKind::Axis: engine::Input::SetAxis(c.name, c.value); break;
        case CommandKind::Button:
            engine::Input::QueueButtonDown(c.name);
            buttonReleases_.push_back(c.name);
            break;
        case CommandKind::Quit: return false;
    }
    return true;
}

void HeadlessRun::ApplyBot() {
    const BotAction action = bot_.Decide();
    switch (action.kind) {
        case BotAction::Kind::Tap: Tap(action.pixel); break;
        case BotAction::Kind::Press: action.target->OnPointerClick(); break;
        case BotAction::Kind::None: break;
    }
}

int HeadlessRun::Execute() {
    if (!options_.tracePath.empty()) {
        std::string error;
        if (!trace_.Open(options_.tracePath, error)) {
            result_.err += error + '\n';
            return 2;
        }
    }
    tapReleases_.reserve(4);
    buttonReleases_.reserve(4);

    engine::Preferences prefs(options_.prefsPath);  // an empty path keeps it in memory
    const CurrentPrefs currentPrefs(prefs);
    const SinkScope sink(*this);
    platform::HeadlessDriver driver(options_.seed, options_.screenWidth, options_.screenHeight);
    // The engine was just reset; the run's settings go on top of the clean start.
    engine::Application::SetEditor(options_.dev);
    engine::SimulatedAdSettings& ads = engine::VideoAds::Simulated().settings;
    ads.ready = options_.adReady;
    ads.outcome = options_.adResult;
    const Hooks hooks(*this);
    const GameEventListeners listeners;  // subscribed before the scene's own handlers, gone before the teardown

    prefs.Load();  // a missing file is an empty store; a broken one is moved aside and reported
    if (!engine::SceneManager::Current().LoadSceneNow(options_.scene)) return 1;

    std::size_t nextCommand = 0;
    std::size_t nextDump = 0;
    const std::vector<int>& dumps = options_.dumpFrames;
    bool quit = false;
    for (frame_ = 0; frame_ < options_.frames && !quit; ++frame_) {
        ReleaseLastFrame();
        for (; nextCommand < script_.size() && script_[nextCommand].frame <= frame_; ++nextCommand)
            if (!Apply(script_[nextCommand])) {
                quit = true;
                break;
            }
        if (quit) break;
        if (options_.bot) ApplyBot();

        driver.Frame(options_.dt);

        counter_.OnFrameEnd();
        for (; nextDump < dumps.size() && dumps[nextDump] <= frame_; ++nextDump)
            if (dumps[nextDump] == frame_) trace_.Dump(frame_, engine::Time::time());
        quit = engine::Application::quitRequested();  // the game asked to quit
    }
    // Quit: the notification every component gets when the application closes, then stop.
    if (quit) driver.engine().Quit();

    RunCounts counts;
    counts.frames = frame_;
    counts.gameOvers = gameOvers_;
    counts.objectsCreatedAfterStart = counter_.Total();
    result_.out = SummaryJson(counts) + '\n';
    if (std::string error; !trace_.Close(error)) {
        result_.err += error + '\n';
        return 1;
    }
    return 0;
}

// Reads the whole file; false with the reason in `error` when it cannot (a directory included:
// reading one fails with EISDIR).
bool ReadFile(const std::string& path, std::string& text, std::string& error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    text.clear();
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            error = std::strerror(errno);
            ::close(fd);
            return false;
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return true;
}

// Whether two paths name one file: the same inode when both exist, else the same absolute
// path once "." and ".." and the symbolic links of its existing part are resolved.
bool SameFile(const std::string& a, const std::string& b) {
    struct stat sa {}, sb {};
    if (::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0)
        return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    std::error_code ea, eb;
    const auto ca = std::filesystem::weakly_canonical(a, ea);
    const auto cb = std::filesystem::weakly_canonical(b, eb);
    return !ea && !eb && ca == cb;
}

// A trace written over the prefs or the script file would destroy the run's own input.
std::string TraceClash(const RunnerOptions& options) {
    if (options.tracePath.empty()) return {};
    if (!options.prefsPath.empty() && SameFile(options.tracePath, options.prefsPath))
        return Join({"stepfall-headless: --trace: '", options.tracePath, "' is the --prefs file"});
    if (!options.scriptPath.empty() && SameFile(options.tracePath, options.scriptPath))
        return Join({"stepfall-headless: --trace: '", options.tracePath, "' is the --script file"});
    return {};
}

}  // namespace

RunResult Run(const RunnerOptions& options, const std::vector<ScriptCommand>& script) {
    RunResult result;
    HeadlessRun run(options, script, result);
    result.exitCode = run.Execute();
    return result;
}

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
        return result;
    }

    if (std::string clash = TraceClash(options); !clash.empty()) {
        result.err = clash + '\n';
        result.exitCode = 2;
        return result;
    }

    ParsedScript script;
    if (!options.scriptPath.empty()) {
        std::string text;
        std::string error;
        if (!ReadFile(options.scriptPath, text, error)) {
            result.err = Join({"stepfall-headless: --script: cannot read '", options.scriptPath, "': ", error, "\n"});
            result.exitCode = 2;
            return result;
        }
        script = ParseScript(text);
        if (!script.ok()) {
            result.err = script.error + '\n';
            result.exitCode = 2;
            return result;
        }
    }

    RegisterContentScenes();
    if (!engine::SceneManager::Current().IsRegistered(options.scene)) {
        result.err = Join({"stepfall-headless: --scene: no scene named '", options.scene, "' is registered\n"});
        result.exitCode = 2;
        return result;
    }
    return Run(options, script.commands);
}

}  // namespace runner
