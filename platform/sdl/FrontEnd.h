#pragma once
#include <memory>
#include <string>

#include "engine/audio/ClipSynth.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/SpriteArt.h"
#include "platform/common/FrameLook.h"
#include "platform/common/FrameStep.h"
#include "platform/common/FrontEndCore.h"
#include "platform/sdl/GameWindow.h"
#include "platform/sdl/InputTranslator.h"
#include "platform/sdl/SdlRuntime.h"
#include "platform/sdl/UrlOpener.h"

namespace platform::sdl {

class MixerAudioBackend;
class OffscreenTarget;
class SceneDrawer;
class TextTextures;

using platform::FrontEndCore;
using platform::GameHooks;
using platform::OverlayAdService;
using platform::OverlayAdSettings;

// How the desktop front end starts.
struct FrontEndDef {
    GameWindowDef window;          // the window; offscreen, the picture's size
    bool offscreen = false;        // draw into memory: no display, no sound
    bool audio = true;             // open the audio device (window mode only)
    std::string prefsPath;         // the preferences file; empty keeps them in memory only
    bool vSync = true;             // window mode: vertical sync as Application::vSyncCount asks
    platform::FrontEndCoreDef core{.pauseHint = "Press P or tap to continue"};  // input and pause rules
};

// The desktop's device: the window or an offscreen picture with SDL's renderer, the scenes'
// drawer, SDL2_mixer audio, link opening and the preferences file, behind the front-end core
// (platform::FrontEndCore), which it owns and installs into the running engine. It turns SDL's
// events into the core's input and draws frames as the frame step asks (a FrameView); the
// application owns the engine and runs the loop (app/desktop's WindowLoop). Construct it while
// the engine stands, and destroy it before the engine.
class FrontEnd : public platform::FrameView {
public:
    FrontEnd(const FrontEndDef& def, const engine::SpriteArtSource& art, const engine::ClipSynth& synth);
    ~FrontEnd() override;
    FrontEnd(const FrontEnd&) = delete;
    FrontEnd& operator=(const FrontEnd&) = delete;

    // False when SDL, the window or the offscreen picture did not start; error() says why.
    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    FrontEndCore& core() { return *core_; }
    // Takes SDL's pending events to the core (F5 to the hooks' SaveRunRequested).
    void PollEvents();
    // Acts on one event as PollEvents does.
    void Apply(const InputAction& action);
    // Sleeps until an event arrives or `ms` milliseconds passed (a paused or hidden window).
    static void WaitForEvent(int ms);
    // The window closed or the process was asked to end.
    bool quitRequested() const { return quit_; }
    // The window is minimised or hidden (always false offscreen).
    bool hidden() const;
    // Reads the drawable's size and tells the core.
    void RefreshScreenSize();

    // FrameView: draws unless the frame would look exactly like the last one this drew and
    // nothing has covered the window since (exposed, resized, shown again); then presents.
    bool DrawIfChanged() override;
    void Present() override;
    void SceneLoaded() override;
    // Draws the scenes and the overlays whatever was drawn before (does not present).
    void DrawFrame();

    bool paused() const { return core_->paused(); }
    // Frames DrawIfChanged drew.
    long framesDrawn() const { return framesDrawn_; }
    engine::Preferences& preferences() { return prefs_; }
    OverlayAdService& ads() { return core_->ads(); }
    // The sound backend; null without an audio device.
    MixerAudioBackend* audio() { return audio_.get(); }
    // The offscreen picture; null in window mode.
    OffscreenTarget* offscreen() { return offscreen_.get(); }
    SceneDrawer& drawer() { return *drawer_; }
    TextTextures& text() { return *text_; }
    // The engine's screen size in pixels.
    int width() const { return core_->width(); }
    int height() const { return core_->height(); }

private:
    void ChangeSpeed(bool faster);
    void ShowSpeed();
    std::string Open(const FrontEndDef& def, const engine::SpriteArtSource& art, const engine::ClipSynth& synth);
    SDL_Renderer* renderer() const;
    // Draws what the drawer last prepared, and the overlays.
    void RenderPrepared();

    SdlRuntime runtime_;
    std::unique_ptr<GameWindow> window_;
    std::unique_ptr<OffscreenTarget> offscreen_;
    std::unique_ptr<TextTextures> text_;
    std::unique_ptr<SceneDrawer> drawer_;
    std::unique_ptr<MixerAudioBackend> audio_;
    UrlOpener links_;
    engine::Preferences prefs_;
    std::string error_;
    bool vSync_ = true;
    bool quit_ = false;
    long framesDrawn_ = 0;
    platform::FrameLook look_;  // what the window shows, as DrawIfChanged last drew it
    std::unique_ptr<FrontEndCore> core_;  // last: uninstalled first, while the backends stand
};

}  // namespace platform::sdl
