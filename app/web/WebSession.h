#pragma once
#include <memory>
#include <string>

#include "app/desktop/LiveTrace.h"
#include "app/headless/runner/CreationCounter.h"
#include "app/headless/runner/GameEventListeners.h"
#include "engine/log/Log.h"
#include "platform/common/GameHooks.h"

namespace web {

// What the page's game starts with (from the page's query: ?test=1, ?seed=N).
struct WebOptions {
    bool test = false;        // offer the read-only test hook (summary and trace)
    unsigned long long seed = 1;
};

// The game's side of the browser front end. It answers the front end's pause and resume with
// the run controller's Pause and Resume. With the test hook on, it records what the headless
// runner records, in its formats: the trace (every game event raise, log line and scene load
// as JSON Lines, in a file of the page's memory) and the counts behind the end-of-run summary.
class WebSession final : public platform::GameHooks, public engine::LogSink {
public:
    static constexpr const char* kTracePath = "/stepfall-trace.jsonl";

    explicit WebSession(const WebOptions& options);
    ~WebSession() override;
    WebSession(const WebSession&) = delete;
    WebSession& operator=(const WebSession&) = delete;

    void Pause() override;
    void Resume() override;
    void AfterFrame(long frame) override;
    void TouchQueued() override;
    void SceneLoaded(const std::string& name) override;
    void Write(engine::LogLevel level, std::string_view text) override;

    // The runner's summary object for the game as it stands; frames run so far.
    std::string Summary(long frames) const;
    // The trace so far, JSON Lines.
    std::string TraceText();
    bool test() const { return options_.test; }

private:
    static void OnRaise(const char* name, const double* args, int count);

    static inline WebSession* s_current = nullptr;

    WebOptions options_;
    desktop::LiveTrace trace_;
    runner::CreationCounter counter_;
    std::unique_ptr<runner::GameEventListeners> listeners_;
    int gameOvers_ = 0;
    long frame_ = 0;  // the frame running, or the next to run between frames
};

}  // namespace web
