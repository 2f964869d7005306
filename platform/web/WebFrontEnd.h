#pragma once
#include <string>

#include "engine/audio/ClipSynth.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/SpriteArt.h"
#include "platform/common/FrameStep.h"
#include "platform/common/FrontEndCore.h"
#include "platform/web/LocalStoragePrefs.h"
#include "platform/web/WebAudioBackend.h"
#include "platform/web/WebDrawer.h"
#include "platform/web/WebLinkOpener.h"
#include "platform/web/WebVibrator.h"

namespace platform::web {

// How the page's front end starts.
struct WebFrontEndDef {
    std::string prefsKey = LocalStoragePrefs::kDefaultKey;  // the localStorage key of the preferences
    platform::FrontEndCoreDef core;                          // input and pause rules, the ad overlay
};

// The page's device: the canvas (drawn through bridge.js), touch, mouse and keys through
// html5.h, Web Audio, links and localStorage, behind the front-end core (platform::FrontEndCore),
// which it owns and installs into the running engine. It turns the page's events into the
// core's input (a finger is a touch's identifier; the touch handlers prevent the browser's
// default, so there is no scrolling, no tap delay and no mouse click made up from a touch) and
// draws frames as the frame step asks (a FrameView). A hidden page (visibilitychange, pagehide)
// also suspends the sound. The application owns the engine and runs the frames from
// requestAnimationFrame (app/web's PageLoop). The page's callbacks carry it as their user data.
// Watching a replay (core.watchOnly) the store lives in memory only (a replay never reads or
// writes the viewer's preferences) and the canvas takes the recording's screen size.
class WebFrontEnd final : public platform::FrameView {
public:
    WebFrontEnd(const WebFrontEndDef& def, const engine::SpriteArtSource& art, const engine::ClipSynth& synth);
    ~WebFrontEnd() override;
    WebFrontEnd(const WebFrontEnd&) = delete;
    WebFrontEnd& operator=(const WebFrontEnd&) = delete;

    platform::FrontEndCore& core() { return core_; }
    WebAudioBackend& audio() { return audio_; }
    engine::Preferences& preferences() { return prefs_; }
    // Starts listening to the page's input.
    void Listen();
    // Fits the canvas to its place on the page and tells the core its size. `framesPerSecond`
    // > 0: a game frame at that rate (the canvas's resolution follows their pace); 0: a redraw.
    void RefreshScreenSize(int framesPerSecond = 0);
    // The canvas's CSS pixels to its device pixels.
    float pixelRatio() const { return pixelRatio_; }
    // The page was hidden or shows again; the page is being left.
    void PageHidden(bool hidden);
    void PageLeft() { core_.PageLeft(); }
    // Holds the screen's wake lock while `on`, releases it otherwise (asks the page only on a
    // change). The page's loop keeps it on while the game asks for it (a run in play) and is
    // neither paused, hidden nor over.
    void KeepScreenOn(bool on);

    // FrameView: the canvas is drawn whole every time it is asked.
    bool DrawIfChanged() override;
    void Present() override;
    void SceneLoaded() override { drawer_.SceneLoaded(); }
    // When the last draw began (sf_now_ms).
    double drawStartMs() const { return drawStartMs_; }

private:
    // A store that keeps nothing, for a replay.
    class NoStorage final : public engine::PrefsStorage {
    public:
        std::string Name() const override { return "memory"; }
        engine::prefs_files::ReadResult Read(std::string&, std::string&) override {
            return engine::prefs_files::ReadResult::Missing;
        }
        bool Write(std::string_view, std::string&) override { return true; }
        bool MoveAside(std::string&, std::string&) override { return false; }
    };

    LocalStoragePrefs storage_;
    NoStorage memory_;
    engine::Preferences prefs_;
    WebAudioBackend audio_;
    WebLinkOpener links_;
    WebVibrator vibrator_;
    WebDrawer drawer_;
    bool screenKeptOn_ = false;
    float pixelRatio_ = 1.0f;
    int canvasWidth_ = 0;   // watching: the canvas's pixels as last set
    int canvasHeight_ = 0;
    double drawStartMs_ = 0.0;
    platform::FrontEndCore core_;  // last: uninstalled first, while the backends stand
};

}  // namespace platform::web
