#include "app/desktop/DesktopSession.h"

#include <cstdio>
#include <ctime>
#include <filesystem>

#include "app/session/ContentAssets.h"
#include "app/session/ScriptPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/prefs/PrefsFiles.h"
#include "engine/scene/SceneManager.h"

namespace desktop {

DesktopSession::DesktopSession(session::OpenedRun& run)
    : play_(session::PlaySettingsFor(run, kScriptFinger, session::TraceWriter::Flush::EveryFrame)),
      log_(play_),
      replay_(run.replay ? &*run.replay : nullptr) {}

bool DesktopSession::OpenTrace(std::string& error) {
    if (play_.OpenTrace(error)) return true;
    error = "stepfall: --trace: " + error;
    return false;
}

void DesktopSession::StartRecording(session::Replay start, std::string folder, platform::sdl::FrontEnd& frontEnd) {
    folder_ = std::move(folder);
    // A window killed while it saved a run leaves its temporary behind: nothing else removes it.
    if (!folder_.empty()) engine::prefs_files::RemoveStaleTemporariesIn(folder_, ".replay");
    start.tapFinger = kScriptFinger;
    start.prefs = session::StoreDocument(frontEnd.preferences());
    recorder_ = std::make_unique<session::ReplayRecorder>(std::move(start), &play_);
    frontEnd.ads().SetEndListener([this](engine::ShowResult result) { recorder_->AdEnded(result); });
}

// Needs the replay given to the constructor; replay_ is dereferenced without a test.
void DesktopSession::StartReplay(platform::sdl::FrontEnd& frontEnd) {
    playback_ = std::make_unique<session::ReplayPlayback>(*replay_, play_);
    playback_->Start(frontEnd.preferences());
}

// Only the game's own pause is a pause of the run: a scene without a run controller has none.
void DesktopSession::Pause() {
    if (session::PauseGame() && recorder_) recorder_->Paused();
}

void DesktopSession::Resume() {
    if (session::ResumeGame() && recorder_) recorder_->Resumed();
}

// The recorder or the playback gets the frame before the play session does. Only the play
// session's answer is returned.
bool DesktopSession::BeforeFrame(long frame) {
    if (recorder_) recorder_->BeforeFrame(frame);
    if (playback_) playback_->BeforeFrame(frame);
    return play_.BeforeFrame(frame);
}

// The play session goes first, so the counts read below include this frame. Frames are numbered
// from 0, so after frame 9 the count asked for is 10.
void DesktopSession::AfterFrame(long frame) {
    play_.AfterFrame(frame);
    if (!recorder_) return;
    recorder_->AfterFrame(frame);
    // A game over is where a run is worth keeping: the last run's file gets it at once.
    const int gameOvers = play_.Counts(frame + 1).gameOvers;
    // The count is noted before the save, so a save that fails is not tried again on the next
    // frame but at the next game over or at the end.
    if (gameOvers != gameOversSaved_ && !folder_.empty()) {
        gameOversSaved_ = gameOvers;
        Save((std::filesystem::path(folder_) / kLastRun).string(), false, false);
    }
}

// A replay repeats its recorded frame lengths, because the measured time would differ from one
// viewing to the next.
float DesktopSession::FrameLength(float measured) {
    return playback_ ? playback_->FrameSeconds(play_.frame()) : measured;
}

void DesktopSession::SaveRunRequested() {
    if (!recorder_) return;
    if (folder_.empty()) {
        std::fputs("stepfall: no data folder: the run is not kept\n", stderr);
        return;
    }
    Save(KeptRunPath(folder_), false, true);
}

// Does nothing after a replay, which has no recorder, so watching one does not overwrite the last
// run's file.
void DesktopSession::Finish() {
    if (recorder_ && !folder_.empty()) Save((std::filesystem::path(folder_) / kLastRun).string(), true, false);
}

// Written like the preferences: a crash leaves the old file or the new one. Only a run the
// player asked to keep is announced; the automatic saves speak only when they fail.
void DesktopSession::Save(const std::string& path, bool quit, bool announce) {
    std::string error;
    if (!engine::prefs_files::WriteFileAtomically(path, recorder_->Text(quit), error)) {
        std::fprintf(stderr, "stepfall: the run was not saved: %s\n", error.c_str());
        return;
    }
    if (announce) {
        std::printf("stepfall: kept the run (%ld frames) in %s\n", recorder_->framesRun(), path.c_str());
        std::fflush(stdout);
    }
}

// "data/prefs.json" gives "data/replays", and a bare "prefs.json" gives "replays". An empty result
// tells the session to write no replay files.
std::string ReplayFolderFor(const std::string& prefsPath) {
    if (prefsPath.empty()) return {};
    return (std::filesystem::path(prefsPath).parent_path() / "replays").string();
}

std::string KeptRunPath(const std::string& folder) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::filesystem::path base = std::filesystem::path(folder) / (std::string("run-") + stamp);
    std::string path = base.string() + ".replay";
    std::error_code ignored;
    // A second run kept within the same second gets "-2", a third "-3". If the existence test
    // itself fails it counts as "not there", so the loop ends and the write reports the problem.
    for (int n = 2; std::filesystem::exists(path, ignored); ++n) path = base.string() + "-" + std::to_string(n) + ".replay";
    return path;
}

}  // namespace desktop
