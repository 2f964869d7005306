#pragma once
#include <cstdint>
#include <string>

#include "engine/Engine.h"
#include "engine/audio/ClipSynth.h"
#include "engine/math/Vec2.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/SpriteArt.h"
#include "platform/common/FingerSlots.h"
#include "platform/common/FrameClock.h"
#include "platform/common/GameHooks.h"
#include "platform/common/KeyAxes.h"
#include "platform/common/Notice.h"
#include "platform/common/OverlayAdService.h"
#include "platform/web/LocalStoragePrefs.h"
#include "platform/web/WebAudioBackend.h"
#include "platform/web/WebDrawer.h"
#include "platform/web/WebLinkOpener.h"
#include "platform/web/WebVibrator.h"

namespace platform::web {

// How the page's game starts.
struct WebFrontEndDef {
    OverlayAdSettings ads;                                   // the simulated video ad overlay
    std::string prefsKey = LocalStoragePrefs::kDefaultKey;   // the localStorage key of the preferences
    std::uint64_t seed = 1;                                  // the engine's random seed
    int fallbackFrameRate = 40;                              // frames per second while the game sets no target
    bool escapePauses = true;                                // false: Escape is only the button "Cancel"
};

// The browser game: owns the engine and every backend behind it (the page's canvas, touch,
// mouse and keys through html5.h, Web Audio, the ad overlay, links, localStorage) and runs the
// frames from requestAnimationFrame. A frame runs when one is due at
// Application::targetFrameRate (FrameClock); it takes the touches that arrived since the last,
// runs engine::Engine::Frame with the real length of the last frame (the engine clamps a stall)
// and draws the scenes, then the ad overlay and the pause screen.
//
// Input: each finger is one touch numbered 1 to 10 for as long as it is down; the left mouse
// button is touch 0; the keys are the desktop's (platform::KeyAxes: the named axis and buttons;
// Left/A and Right/D also tap the middle of the left and right quarter, touch 11; P, and Escape
// unless the game takes it for "back", pauses and resumes; a pause or a lost focus lets go of
// every key). The touch handlers prevent the browser's default, so there is
// no scrolling, no tap delay and no mouse click made up from a touch. While an ad shows, the
// overlay takes every touch; while paused, a press resumes and is not a touch of the game.
// A hidden page (visibilitychange, pagehide) pauses and saves the preferences; it resumes when
// it shows again, unless the player had paused it. It is the engine's scene-load observer while
// it lives, and the page's callbacks carry it as their user data.
class WebFrontEnd {
public:
    static constexpr int kMouseFinger = 0;
    static constexpr int kMaxFingers = FingerSlots<long>::kCount;
    static constexpr int kKeyFinger = kMaxFingers + 1;

    WebFrontEnd(const WebFrontEndDef& def, const engine::SpriteArtSource& art, const engine::ClipSynth& synth);
    ~WebFrontEnd();
    WebFrontEnd(const WebFrontEnd&) = delete;
    WebFrontEnd& operator=(const WebFrontEnd&) = delete;

    // The hooks that hear of scene loads and frames from now on.
    void SetHooks(GameHooks& hooks) { hooks_ = &hooks; }
    // Listens to the page and starts the frame loop; returns at once (the page calls back).
    void Start();

    bool paused() const { return paused_; }
    long framesRun() const { return framesRun_; }
    engine::Preferences& preferences() { return prefs_; }
    WebAudioBackend& audio() { return audio_; }
    engine::Engine& engine() { return engine_; }

    // What the page's callbacks report, in canvas pixels (origin top left).
    void TouchDown(long identifier, float x, float y);
    void TouchMove(long identifier, float x, float y);
    void TouchUp(long identifier);
    void MouseDown(float x, float y);
    void MouseMove(float x, float y);
    void MouseUp();
    // A key of the page went down (`repeat`: held) or up.
    void Key(platform::Key key, bool down, bool repeat);
    // The page lost the keyboard: every key is let go.
    void KeysLost() { keys_.ReleaseAll(); }
    void TogglePause() { SetPaused(!paused_, false); }
    void PageHidden(bool hidden);
    void PageLeft();
    // One tick of requestAnimationFrame at `nowMs`; false once the game has quit.
    bool AnimationFrame(double nowMs);
    // The canvas's CSS pixels to its device pixels.
    float pixelRatio() const { return pixelRatio_; }

private:
    void SetPaused(bool paused, bool byHiding);
    void RefreshScreenSize();
    void Draw();
    void Save();
    // Holds or releases the screen's wake lock (asks the page only on a change).
    void KeepScreenOn(bool on);
    int FrameRate() const;
    engine::Vec2 EnginePixel(float x, float y) const;
    // A finger went down or up (touch number), with the pause and the ad overlay taking theirs.
    void Down(int finger, engine::Vec2 pixel);
    void Move(int finger, engine::Vec2 pixel);
    void Up(int finger, engine::Vec2 pixel);
    void KeyTap(bool right);
    void OnSceneLoaded(const std::string& name);

    LocalStoragePrefs storage_;
    engine::Preferences prefs_;
    WebAudioBackend audio_;
    OverlayAdService ads_;
    platform::Notice notice_;  // saved progress that could not be read
    WebLinkOpener links_;
    WebVibrator vibrator_;
    bool screenKeptOn_ = false;  // the wake lock asked for
    WebDrawer drawer_;
    FrameClock clock_;
    GameHooks noHooks_;
    GameHooks* hooks_ = &noHooks_;
    FingerSlots<long, engine::Vec2> fingers_;  // data: where the finger last was
    KeyAxes keys_;
    int fallbackFrameRate_;
    bool escapePauses_;
    int width_ = 0;
    int height_ = 0;
    float pixelRatio_ = 1.0f;
    engine::Vec2 mouse_;  // where the held mouse button last was
    bool mouseHeld_ = false;
    bool paused_ = false;
    bool pausedByHiding_ = false;
    bool hidden_ = false;
    bool redraw_ = true;
    bool quit_ = false;
    unsigned swallowed_ = 0;  // touches whose press went to a resume or the ad overlay
    long framesRun_ = 0;
    engine::Engine engine_;  // last: destroyed first, while the backends still stand
};

}  // namespace platform::web
