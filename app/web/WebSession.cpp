#include "app/web/WebSession.h"

#include <fstream>
#include <sstream>

#include "app/session/RunLink.h"
#include "app/session/ScriptPlayer.h"
#include "app/session/Summary.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/step/core/GameManager.h"
#include "platform/web/Bridge.h"
#include "platform/web/WebFrontEnd.h"

namespace web {
namespace {

session::PlaySettings PlaySettingsFor(session::OpenedRun& run) {
    session::PlaySettings settings = session::PlaySettingsFor(run, 0, session::TraceWriter::Flush::EveryFrame);
    if (run.runSpec.test) settings.tracePath = WebSession::kTracePath;
    return settings;
}

// The step game's score at a game over; -1 in a game without one.
int RunScore() {
    const game::GameManager* gm = engine::FindObjectOfType<game::GameManager>();
    return gm && gm->SCORE.has_value() ? gm->GetPoint() : -1;
}

}  // namespace

WebSession::WebSession(session::OpenedRun& run)
    : spec_(run.runSpec),
      play_(PlaySettingsFor(run)),
      log_(play_),
      controls_(run.runSpec.controls && content::Game(run.runSpec.game).onScreenControls && !run.replay),
      replay_(run.replay ? &*run.replay : nullptr) {}

bool WebSession::OpenTrace(std::string& error) { return play_.OpenTrace(error); }

void WebSession::StartRecording(const std::string& scene, platform::web::WebFrontEnd& frontEnd) {
    session::Replay start;
    start.game = spec_.game;
    start.scene = scene;
    start.seed = spec_.seed;
    start.adsReady = frontEnd.core().ads().IsReady();
    start.tapFinger = kScriptFinger;
    start.prefs = session::StoreDocument(frontEnd.preferences());
    recorder_ = std::make_unique<session::ReplayRecorder>(std::move(start), &play_);
    frontEnd.core().ads().SetEndListener([this](engine::ShowResult result) { recorder_->AdEnded(result); });
    engine::Input::SetObserver(this);  // the recorder hears the player's input through the session
}

void WebSession::StartReplay(platform::web::WebFrontEnd& frontEnd) {
    playback_ = std::make_unique<session::ReplayPlayback>(*replay_, play_);
    playback_->Start(frontEnd.preferences());
}

// Only the game's own pause is a pause of the run: a scene without a run controller has none.
void WebSession::Pause() {
    if (session::PauseGame() && recorder_) recorder_->Paused();
    if (recorder_) KeepRun(recorder_->framesRun());  // the page may be going away
}

void WebSession::Resume() {
    if (session::ResumeGame() && recorder_) recorder_->Resumed();
}

bool WebSession::BeforeFrame(long frame) {
    if (recorder_) recorder_->BeforeFrame(frame);
    if (playback_) playback_->BeforeFrame(frame);
    return play_.BeforeFrame(frame);
}

void WebSession::AfterFrame(long frame) {
    play_.AfterFrame(frame);
    if (!recorder_) return;
    recorder_->AfterFrame(frame);
    // A game over is where a run is worth keeping and sharing.
    const int gameOvers = play_.Counts(frame + 1).gameOvers;
    if (gameOvers != gameOversKept_) {
        gameOversKept_ = gameOvers;
        KeepRun(frame + 1);
        offered_ = true;
        sf_share_offer(1);
    }
}

// The player's input, between frames (a watched replay has no observer: its input is the
// replay's, as in the runner).
void WebSession::TouchDown(int fingerId, engine::Vec2 position) {
    recorder_->TouchDown(fingerId, position);
    if (offered_) {
        offered_ = false;
        sf_share_offer(0);
    }
}

void WebSession::TouchMove(int fingerId, engine::Vec2 position) { recorder_->TouchMove(fingerId, position); }

void WebSession::TouchUp(int fingerId) { recorder_->TouchUp(fingerId); }

void WebSession::AxisSet(std::string_view name, float value) { recorder_->AxisSet(name, value); }

void WebSession::ButtonDown(std::string_view name) { recorder_->ButtonDown(name); }

void WebSession::ButtonUp(std::string_view name) { recorder_->ButtonUp(name); }

float WebSession::FrameLength(float measured) {
    return playback_ ? playback_->FrameSeconds(play_.frame()) : measured;
}

void WebSession::KeepRun(long framesRun) { keeper_.Keep(ShareLink(), RunScore(), framesRun); }

std::string WebSession::RunText() const { return recorder_ ? recorder_->Text() : std::string(); }

std::string WebSession::ShareLink() const { return recorder_ ? session::RunLinkFragment(recorder_->Text()) : std::string(); }

std::string WebSession::Summary(long frames) const { return session::SummaryJson(play_.Counts(frames)); }

// Rereads the whole file on each call; one that cannot be opened gives an empty string.
std::string WebSession::TraceText() {
    std::ifstream in(kTracePath, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace web
