/*
 * Maps the page's options to play settings once, at construction, then forwards the front end's
 * calls to the play session. The trace goes out through a file that TraceText reads back.
 */
#include "app/web/WebSession.h"

#include <fstream>
#include <sstream>

#include "app/session/ScriptPlayer.h"
#include "app/session/Summary.h"

namespace web {
namespace {

session::PlaySettings PlaySettingsFor(const WebOptions& options) {
    session::PlaySettings settings;
    settings.seed = options.seed;
    settings.bouncer = options.game == content::GameId::Bouncer;
    if (options.test) settings.tracePath = WebSession::kTracePath;
    // TraceText opens the file separately, so it sees only lines already flushed.
    settings.flush = session::TraceWriter::Flush::EveryFrame;
    return settings;
}

}  // namespace

// log_ takes play_, so play_ must stay declared before it.
WebSession::WebSession(const WebOptions& options) : options_(options), play_(PlaySettingsFor(options)), log_(play_),
      controls_(options.controls && options.game == content::GameId::Bouncer) {}

bool WebSession::OpenTrace(std::string& error) { return play_.OpenTrace(error); }

void WebSession::Pause() { session::PauseGame(); }

void WebSession::Resume() { session::ResumeGame(); }

bool WebSession::BeforeFrame(long frame) { return play_.BeforeFrame(frame); }

void WebSession::AfterFrame(long frame) { play_.AfterFrame(frame); }

std::string WebSession::Summary(long frames) const { return session::SummaryJson(play_.Counts(frames)); }

// Rereads the whole file on each call; one that cannot be opened gives an empty string.
std::string WebSession::TraceText() {
    std::ifstream in(kTracePath, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace web
