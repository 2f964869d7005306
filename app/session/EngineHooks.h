#pragma once
#include <string>

#include "app/session/GameEventListeners.h"
#include "engine/events/EventRegistry.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"

namespace session {

class PlaySession;

// Makes a play session the engine's raise and scene-load observer, and puts a do-nothing
// handler on every static event of the game so that every raise is seen (GameEventListeners),
// for as long as it lives. Observers that were there before are still called, after the
// session, and are put back at the end. Create it after the engine and end it before the
// engine's teardown, so the teardown is not traced.
class EngineHooks {
public:
    explicit EngineHooks(PlaySession& session);
    ~EngineHooks();
    EngineHooks(const EngineHooks&) = delete;
    EngineHooks& operator=(const EngineHooks&) = delete;

private:
    void OnRaise(const char* name, const double* args, int count);
    void OnLoad(const std::string& scene);

    PlaySession& session_;
    engine::EventRegistry::RaiseObserver previousRaise_;
    engine::SceneManager::LoadObserver previousLoad_;
    GameEventListeners listeners_;  // after the observers: subscribed last, gone first
};

// Sends the engine's log lines to `sink` only (not to standard error) for as long as it lives.
class LogCapture {
public:
    explicit LogCapture(engine::LogSink& sink);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

private:
    engine::LogSink& sink_;
    bool previousEcho_;
};

}  // namespace session
