/*
 * Routes engine events, scene loads and log lines to a session or sink for the lifetime of an
 * object. Each constructor saves the state it replaces and its destructor puts that state back, so
 * overlapping instances must end in reverse order of creation.
 */
#include "app/session/EngineHooks.h"

#include "app/session/PlaySession.h"

namespace session {

EngineHooks::EngineHooks(PlaySession& session)
    : session_(session),
      previousRaise_(engine::EventRegistry::GetRaiseObserver()),
      previousLoad_(engine::SceneManager::Current().GetLoadObserver()) {
    engine::EventRegistry::SetRaiseObserver(engine::EventRegistry::RaiseObserver::Bind<&EngineHooks::OnRaise>(this));
    engine::SceneManager::Current().SetLoadObserver(engine::SceneManager::LoadObserver::Bind<&EngineHooks::OnLoad>(this));
}

// The observers are put back before `listeners_` is destroyed, since members go after this body
// runs.
EngineHooks::~EngineHooks() {
    engine::EventRegistry::SetRaiseObserver(previousRaise_);
    engine::SceneManager::Current().SetLoadObserver(previousLoad_);
}

void EngineHooks::OnRaise(const char* name, const double* args, int count) {
    session_.Raised(name, args, count);
    if (previousRaise_) previousRaise_(name, args, count);
}

void EngineHooks::OnLoad(const std::string& scene) {
    session_.Loaded(scene);
    if (previousLoad_) previousLoad_(scene);
}

LogCapture::LogCapture(engine::LogSink& sink) : sink_(sink), previousEcho_(engine::Log::echoToStderr()) {
    engine::Log::SetEchoToStderr(false);
    // Echo is already off by now, so no line reaches both the sink and standard error.
    engine::Log::AddSink(&sink_);
}

LogCapture::~LogCapture() {
    engine::Log::RemoveSink(&sink_);
    engine::Log::SetEchoToStderr(previousEcho_);
}

}  // namespace session
