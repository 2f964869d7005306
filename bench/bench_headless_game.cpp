// Frames of the "Game" scene while the headless bot plays, in steady play: the time per frame
// and the heap allocations per frame (after a warm-up that lets every pooled object, tween
// record and routine frame reach its working size).
#include <benchmark/benchmark.h>

#include <string_view>

#include "app/session/step/Bot.h"
#include "app/session/GameEventListeners.h"
#include "content/Scenes.h"
#include "engine/events/EventRegistry.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Selectable.h"
#include "platform/headless/HeadlessDriver.h"
#include "support/AllocationCounter.h"

#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {

session::Bot* g_bot = nullptr;
int g_gameOvers = 0;

void OnRaise(const char* name, const double*, int) {
    if (std::string_view(name) == "OnGameOverStarted") ++g_gameOvers;
    if (g_bot) g_bot->OnEvent(name);
}

void ApplyBot(session::Bot& bot, platform::HeadlessDriver& driver) {
    const session::BotAction action = bot.Decide();
    if (action.kind == session::BotAction::Kind::Tap) driver.Tap(action.pixel);
    if (action.kind == session::BotAction::Kind::Press) action.target->OnPointerClick();
}

void BM_GameFrameDuringBotPlay(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    engine::Preferences prefs;  // in memory: a first-time player
    content::RegisterScenes();
    platform::HeadlessDriver driver(1, 1080, 1920);
    engine::Preferences::SetCurrent(&prefs);  // into the engine's fresh state
    session::GameEventListeners listeners;  // every game event has a handler, as in the runner
    session::Bot bot(1, {.reactionMin = 0.08f, .reactionMax = 0.12f});
    g_bot = &bot;
    engine::EventRegistry::SetRaiseObserver(&OnRaise);
    engine::SceneManager::Current().LoadSceneNow("Game");
    // The curtain opens, the first jumps warm the pools, and the colour cycle stores its first
    // colour (13 s in: a first-time player's new preference key is the one store that allocates;
    // every later store rewrites a value of the same length in place).
    for (int i = 0; i < 600; ++i) {
        ApplyBot(bot, driver);
        driver.Frame(1.0f / 40.0f);
    }
    g_gameOvers = 0;
    long long allocations = 0;
    long long framesWithAllocations = 0;
    for (auto _ : state) {
        ApplyBot(bot, driver);
        const long long before = AllocationCount();
        driver.Frame(1.0f / 40.0f);
        const long long made = AllocationCount() - before;
        allocations += made;
        framesWithAllocations += made > 0;
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
    state.counters["frames_with_allocs"] = static_cast<double>(framesWithAllocations);
    state.counters["game_overs"] = g_gameOvers;
    state.counters["taps"] = bot.taps();
    state.SetItemsProcessed(state.iterations());
    engine::EventRegistry::SetRaiseObserver(nullptr);
    g_bot = nullptr;
    engine::SceneManager::Current().UnloadAll();
    engine::Preferences::SetCurrent(nullptr);
}
// 4000 frames = 100 s of play at 40 fps, short of the wall's catching a quick player.
BENCHMARK(BM_GameFrameDuringBotPlay)->Iterations(4000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
