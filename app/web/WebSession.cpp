#include "app/web/WebSession.h"

#include <fstream>
#include <sstream>

#include "app/session/ScriptPlayer.h"
#include "app/session/Summary.h"

namespace web {
namespace {

session::PlaySettings PlaySettingsFor(session::OpenedRun& run) {
    session::PlaySettings settings = session::PlaySettingsFor(run, 0, session::TraceWriter::Flush::EveryFrame);
    if (run.spec.test) settings.tracePath = WebSession::kTracePath;
    return settings;
}

}  // namespace

WebSession::WebSession(session::OpenedRun& run)
    : test_(run.spec.test),
      play_(PlaySettingsFor(run)),
      log_(play_),
      controls_(run.spec.controls && content::Game(run.spec.game).onScreenControls) {}

bool WebSession::OpenTrace(std::string& error) { return play_.OpenTrace(error); }

void WebSession::Pause() { session::PauseGame(); }

void WebSession::Resume() { session::ResumeGame(); }

bool WebSession::BeforeFrame(long frame) { return play_.BeforeFrame(frame); }

void WebSession::AfterFrame(long frame) { play_.AfterFrame(frame); }

std::string WebSession::Summary(long frames) const { return session::SummaryJson(play_.Counts(frames)); }

std::string WebSession::TraceText() {
    std::ifstream in(kTracePath, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace web
