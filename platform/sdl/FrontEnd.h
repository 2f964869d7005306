#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/audio/ClipSynth.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/SpriteArt.h"
#include "platform/common/FrameLook.h"
#include "platform/common/GameHooks.h"
#include "platform/common/Notice.h"
#include "platform/common/OverlayAdService.h"
#include "platform/common/WholeFrames.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/GameWindow.h"
#include "platform/sdl/InputTranslator.h"
#include "platform/sdl/SdlKeys.h"
#include "platform/sdl/SdlRuntime.h"
#include "platform/sdl/UrlOpener.h"

namespace platform::sdl {

class MixerAudioBackend;
class OffscreenTarget;
class SceneDrawer;
class TextTextures;

using platform::GameHooks;
using platform::OverlayAdService;
using platform::OverlayAdSettings;

// How the front end starts.
struct FrontEndDef {
    GameWindowDef window;          // the window; offscreen, the picture's size
    bool offscreen = false;        // draw into memory: no display, no sound, frames back to back
    bool audio = true;             // open the audio device (window mode only)
    OverlayAdSettings ads;         // the video ad overlay
    std::string prefsPath;         // the preferences file; empty keeps them in memory only
    std::uint64_t seed = 1;        // the engine's random seed
    int fallbackFrameRate = 40;    // frames per second while the game sets no target
    bool playsUnfocused = false;   // window mode: no pause when the window loses focus or is hidden
    bool unpaced = false;          // window mode: frames back to back, each one target frame long
    bool escapePauses = true;      // false: Escape is only the named button "Cancel" (menus' back)
    bool watchOnly = false;        // a replay plays: the player's input and pauses do not reach
                                   // the game, and the engine's screen size is the game's to set
    int replaySpeed = 1;           // watching: game frames a window frame, 1 to kMaxReplaySpeed
};

// The desktop game: owns the engine and every backend behind it (window or offscreen picture,
// drawing, input, SDL2_mixer audio, the ad overlay, link opening, the preferences file) and
// runs the frame loop. Frame order: the loop takes SDL's events (touches queued for the
// engine), runs engine::Engine::Frame with the real length of the last frame, then draws the
// scenes, the ad overlay and the pause screen, presents, and sleeps until the next frame is
// due at Application::targetFrameRate (vertical sync as Application::vSyncCount says, off by
// default in the game). Paused, minimised or hidden, it runs no frames and waits for events;
// with playsUnfocused (the bot) only a pause asked for stops it.
// It is the engine's scene-load observer while it lives (one front end at a time).
class FrontEnd {
public:
    FrontEnd(const FrontEndDef& def, const engine::SpriteArtSource& art, const engine::ClipSynth& synth);
    ~FrontEnd();
    FrontEnd(const FrontEnd&) = delete;
    FrontEnd& operator=(const FrontEnd&) = delete;

    // False when SDL, the window or the offscreen picture did not start; error() says why.
    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    // The hooks that hear of scene loads from now on (Run* also sets them).
    void SetHooks(GameHooks& hooks) { hooks_ = &hooks; }

    // Window mode: runs until the window closes, the game quits, or `frames` frames have run
    // (when not negative). Sends the quit notification and saves the preferences at the end.
    void RunWindow(GameHooks& hooks, long frames = -1);
    // Offscreen: runs `frames` frames of one target frame each, back to back, draws the last
    // and writes it to `pngPath`. False (and error()) when the picture cannot be written.
    bool RunOffscreen(GameHooks& hooks, long frames, const std::string& pngPath);
    // The game frames of one window frame, each `measured` seconds of real time long (the
    // hooks may give another length): one, or replaySpeed() of them while a replay is watched.
    // False once the run is over: the hooks said so, the game quit, or `frames` have run (when
    // not negative).
    bool AdvanceFrames(GameHooks& hooks, float measured, long frames = -1);

    // Acts on one input action as the loop does: touches go to the engine (or to the ad overlay
    // while an ad shows, or resume a paused game), P toggles the pause, losing the focus or going
    // to the background (minimised, hidden) pauses and saves the preferences.
    void Apply(const InputAction& action, GameHooks& hooks);
    // Draws the scenes and the overlays into the renderer (does not present).
    void DrawFrame();
    // As DrawFrame, unless the frame would look exactly like the last one this drew and nothing
    // has covered the window since (exposed, resized, shown again): then it draws nothing and
    // returns false, and the loop does not present. The window loop draws only through this.
    bool DrawFrameIfChanged();

    bool paused() const { return paused_; }
    static constexpr int kMaxReplaySpeed = 16;
    // Game frames a window frame while a replay is watched (Faster and Slower double and halve
    // it, within 1 .. kMaxReplaySpeed); 1 otherwise.
    int replaySpeed() const { return watchOnly_ ? replaySpeed_ : 1; }
    long framesRun() const { return framesRun_; }
    // Frames DrawFrameIfChanged drew.
    long framesDrawn() const { return framesDrawn_; }
    engine::Preferences& preferences() { return prefs_; }
    OverlayAdService& ads() { return ads_; }
    // The line shown over the game for a few seconds (saved progress that could not be read).
    const platform::Notice& notice() const { return notice_; }
    // The sound backend; null without an audio device.
    MixerAudioBackend* audio() { return audio_.get(); }
    // The offscreen picture; null in window mode.
    OffscreenTarget* offscreen() { return offscreen_.get(); }
    SceneDrawer& drawer() { return *drawer_; }
    TextTextures& text() { return *text_; }
    engine::Engine& engine() { return engine_; }
    // The engine's screen size in pixels.
    int width() const { return width_; }
    int height() const { return height_; }

private:
    void SetPaused(bool paused, GameHooks& hooks);
    void SetReplaySpeed(int speed);
    void ApplyTouch(const InputAction& action, GameHooks& hooks);
    void RefreshScreenSize();
    void PollEvents(GameHooks& hooks);
    void EndRun();
    int FrameRate() const;
    float NextFrameLength(float measured);
    void OnSceneLoaded(const std::string& name);
    // Draws what the drawer last prepared, and the overlays.
    void RenderPrepared();

    SdlRuntime runtime_;
    std::unique_ptr<GameWindow> window_;
    std::unique_ptr<OffscreenTarget> offscreen_;
    std::unique_ptr<TextTextures> text_;
    std::unique_ptr<SceneDrawer> drawer_;
    std::unique_ptr<MixerAudioBackend> audio_;
    OverlayAdService ads_;
    platform::Notice notice_;
    UrlOpener links_;
    engine::Preferences prefs_;
    InputTranslator input_;
    platform::KeyAxes keys_;
    FramePacer pacer_;
    WholeFrames wholeFrames_;
    GameHooks noHooks_;
    GameHooks* hooks_ = &noHooks_;
    std::string error_;
    int fallbackFrameRate_;
    int width_ = 0;
    int height_ = 0;
    bool playsUnfocused_ = false;
    bool unpaced_ = false;
    bool watchOnly_ = false;
    int replaySpeed_ = 1;
    bool paused_ = false;
    bool redraw_ = true;
    bool quit_ = false;
    unsigned swallowed_ = 0;  // fingers whose press went to a resume or the ad overlay
    long framesRun_ = 0;
    long framesDrawn_ = 0;
    platform::FrameLook look_;  // what the window shows, as DrawFrameIfChanged last drew it
    engine::Engine engine_;   // last: destroyed first, while the backends still stand
};

}  // namespace platform::sdl
