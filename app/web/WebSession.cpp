#include "app/web/WebSession.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "app/headless/runner/Summary.h"
#include "engine/events/EventRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "game/core/GameManager.h"

namespace web {

WebSession::WebSession(const WebOptions& options) : options_(options) {
    s_current = this;
    if (!options_.test) return;
    std::string error;
    if (!trace_.Open(kTracePath, error)) std::fprintf(stderr, "%s\n", error.c_str());
    listeners_ = std::make_unique<runner::GameEventListeners>();
    engine::Log::AddSink(this);
    engine::EventRegistry::SetRaiseObserver(&WebSession::OnRaise);
}

WebSession::~WebSession() {
    if (options_.test) {
        engine::EventRegistry::SetRaiseObserver(nullptr);
        engine::Log::RemoveSink(this);
    }
    s_current = nullptr;
}

void WebSession::OnRaise(const char* name, const double* args, int count) {
    if (!s_current) return;
    if (std::strcmp(name, "OnGameOverStarted") == 0) ++s_current->gameOvers_;
    s_current->trace_.Event(s_current->frame_, engine::Time::time(), name, args, count);
}

void WebSession::SceneLoaded(const std::string& name) {
    trace_.Load(frame_, engine::Time::time(), name);
    counter_.OnSceneLoaded();
}

void WebSession::Write(engine::LogLevel level, std::string_view text) {
    trace_.Log(frame_, engine::Time::time(), level, text);
}

void WebSession::Pause() {
    if (game::GameManager* gm = engine::FindObjectOfType<game::GameManager>()) gm->Pause();
}

void WebSession::Resume() {
    if (game::GameManager* gm = engine::FindObjectOfType<game::GameManager>()) gm->Resume();
}

void WebSession::TouchQueued() { counter_.OnTouch(); }

void WebSession::AfterFrame(long frame) {
    frame_ = frame + 1;
    counter_.OnFrameEnd();
    trace_.Flush();
}

std::string WebSession::Summary(long frames) const {
    runner::RunCounts counts;
    counts.frames = frames;
    counts.gameOvers = gameOvers_;
    counts.objectsCreatedAfterStart = counter_.Total();
    return runner::SummaryJson(counts);
}

std::string WebSession::TraceText() {
    trace_.Flush();
    std::ifstream in(kTracePath, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace web
