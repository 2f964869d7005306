#pragma once
#include <cstdint>

#include "engine/audio/AudioBackend.h"
#include "engine/input/Input.h"
#include "engine/math/Vec2.h"
#include "engine/platform/Application.h"
#include "engine/prefs/Preferences.h"
#include "platform/common/FingerSlots.h"
#include "platform/common/GameHooks.h"
#include "platform/common/KeyAxes.h"
#include "platform/common/Notice.h"
#include "platform/common/OverlayAdService.h"
#include "platform/common/OverlayPainter.h"

namespace platform {

class FrameView;

// How a front end's core behaves.
struct FrontEndCoreDef {
    OverlayAdSettings ads;          // the video ad overlay
    bool escapePauses = true;       // false: Escape is only the named button "Cancel" (menus' back)
    bool playsUnfocused = false;    // losing the focus or being hidden saves but does not pause (a bot)
    bool watchOnly = false;         // a replay plays: the player's input and pauses do not reach the
                                    // game, and the engine's screen size is the replay's to set
    const char* pauseHint = "Tap or press P to continue";  // the pause screen's second line
    int speed = 1;                  // watching: game frames a display frame, 1 to kMaxSpeed
};

// What the device gives the engine: the core installs these for its lifetime.
struct FrontEndBackends {
    engine::Preferences& prefs;              // loaded at once, saved on pauses and at the end
    engine::AudioBackend* audio = nullptr;   // null: the engine's silent one
    engine::LinkOpener* links = nullptr;     // null: links are not opened
};

// What every interactive front end does between its device and the engine, written once. A
// front end turns its device's events into the calls below and draws; the core decides what
// they mean for the game:
// - backends: it installs the device's preferences (loaded now; when what was saved could not be
//   read, a notice says so over the game for a few seconds), audio, link opener and its own
//   ad overlay into the running engine, and is the scene-load observer, for its lifetime (one
//   core at a time; the engine must stand before it and go after it);
// - touches: the mouse's left button is touch 0, fingers are numbered 1 to 10 for as long as
//   they are down (FingerSlots), key taps use touch 11 (engine::Input::kKeyTapFinger: the game's
//   touch input reads it, no UI control is pressed by it); positions are engine pixels (origin
//   bottom-left, y up);
// - keys: the named axes and buttons (KeyAxes); Left/A and Right/D tap the middle of the left
//   and right quarter; P, and Escape while escapePauses, toggle the pause;
// - the ad overlay: while an ad shows it takes every press;
// - pause: a press while paused resumes and is no touch of the game, nor is anything that finger
//   does until it lifts; pausing ends held touches and lets go of every key; the game hears of
//   pauses through GameHooks::Pause and Resume. Losing the focus, being hidden or going to the
//   background pauses and saves the preferences;
// - an ad: while one covers the screen the game is paused as by the player (GameHooks::Pause:
//   no game time passes, the music waits) and it goes on when the ad ends. The ad's countdown
//   runs in real time, so frames still run; the pause and the resume come between frames,
//   after the frame the ad began or ended in (stepHooks), so a recorder keeps them as the
//   player's pause and resume and a replay gives the same run;
// - the recorder's view of the player's input is the engine's InputObserver: every touch, axis
//   and button the core queues passes through it.
class FrontEndCore {
public:
    static constexpr int kMouseFinger = 0;
    static constexpr int kMaxFingers = FingerSlots<std::int64_t>::kCount;
    static constexpr int kKeyFinger = engine::Input::kKeyTapFinger;  // the touch a key's tap uses
    static_assert(kKeyFinger > kMaxFingers);
    static constexpr int kMaxSpeed = 16;                // game frames a display frame, watching

    FrontEndCore(const FrontEndCoreDef& def, const FrontEndBackends& backends);
    ~FrontEndCore();
    FrontEndCore(const FrontEndCore&) = delete;
    FrontEndCore& operator=(const FrontEndCore&) = delete;

    // The game's hooks from now on (pauses, scene loads).
    void SetHooks(GameHooks& hooks) { hooks_ = &hooks; }
    GameHooks& hooks() { return *hooks_; }
    // The hooks a front end's frame step runs the game with: the game's, and after each frame
    // the ad's pause.
    GameHooks& stepHooks() { return stepHooks_; }
    // The view that hears of scene loads before the hooks do (a drawer forgets its sprites).
    void SetView(FrameView* view) { view_ = view; }

    // The device draws `width` x `height` pixels (not yet known: 0). Watching a replay, the
    // engine's screen stays the replay's and the core reports that size instead.
    void SetScreenSize(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }

    // The device's pointers. A finger is named by the device's id; a repeated down is ignored.
    void MouseDown(engine::Vec2 pixel);
    void MouseMove(engine::Vec2 pixel);
    void MouseUp(engine::Vec2 pixel);
    void FingerDown(std::int64_t id, engine::Vec2 pixel);
    void FingerMove(std::int64_t id, engine::Vec2 pixel);
    void FingerUp(std::int64_t id, engine::Vec2 pixel);
    // A key went down (`repeat`: the keyboard's repeat of a held key) or up.
    void Key(platform::Key key, bool down, bool repeat);
    // The device lost the keyboard: every key is let go.
    void KeysLost() { keys_.ReleaseAll(); }
    // A touch on a bar beside a letterboxed game (a phone held sideways): a tap of that half
    // of the game, as a key's tap is.
    void TapBeside(bool right) { KeyTap(right); }

    void TogglePause() { SetPaused(!paused_); }
    // The window lost the focus, or was minimised or hidden.
    void FocusLost();
    // The application went to the background.
    void WentToBackground();
    // The page was hidden (paused, saved, as FocusLost) or shows again (still paused, until a tap
    // or P).
    void PageHidden(bool hidden);
    // The page is being left (it may come back from the browser's cache): paused and saved.
    void PageLeft();

    // Game frames a display frame: 1 while playing; watching a replay, what Faster and Slower
    // (doubling and halving, within 1 to kMaxSpeed) or SetSpeed made it.
    int speed() const { return watchOnly_ ? speed_ : 1; }
    void SetSpeed(int speed);
    void Faster() { SetSpeed(speed_ * 2); }
    void Slower() { SetSpeed(speed_ / 2); }
    bool watchOnly() const { return watchOnly_; }

    bool paused() const { return paused_; }
    bool hidden() const { return hidden_; }
    bool playsUnfocused() const { return playsUnfocused_; }
    // Whether the next draw must be whole (TakeRedraw would answer true).
    bool redrawPending() const { return redraw_; }
    // Whether the screen must be drawn whole at the next chance (a pause, a new size, an
    // exposure); reading it clears it.
    bool TakeRedraw();
    void RequestRedraw() { redraw_ = true; }

    // Paints what lies over the game: the ad while one shows, the notice, then the pause screen.
    void PaintOverlays(OverlayPainter& painter) const;
    // The notice's line while it shows (saved progress that could not be read), else null.
    const char* notice() const;
    bool adShowing() const { return ads_.isShowing(); }
    OverlayAdService& ads() { return ads_; }
    engine::Preferences& preferences() { return prefs_; }

    // Saves the preferences, warning in the log when they cannot be written.
    void Save();

private:
    // The frame step's view of the game's hooks.
    class StepHooks final : public GameHooks {
    public:
        explicit StepHooks(FrontEndCore& core) : core_(core) {}
        bool BeforeFrame(long frame) override { return core_.hooks_->BeforeFrame(frame); }
        void AfterFrame(long frame) override;
        float FrameLength(float measured) override { return core_.hooks_->FrameLength(measured); }

    private:
        FrontEndCore& core_;
    };

    void SetPaused(bool paused);
    // Tells the game it is paused while the player paused it or an ad covers the screen.
    void TellGame();
    void Down(int finger, engine::Vec2 pixel);
    void Move(int finger, engine::Vec2 pixel);
    void Up(int finger, engine::Vec2 pixel);
    void KeyTap(bool right);
    bool Held(int finger) const;
    engine::Vec2 Screen() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    void OnSceneLoaded(const std::string& name);

    engine::Preferences& prefs_;
    OverlayAdService ads_;
    Notice notice_;
    FingerSlots<std::int64_t> fingers_;
    KeyAxes keys_;
    GameHooks noHooks_;
    GameHooks* hooks_ = &noHooks_;
    StepHooks stepHooks_{*this};
    FrameView* view_ = nullptr;
    const char* pauseHint_;
    bool escapePauses_;
    bool playsUnfocused_;
    bool watchOnly_;
    int width_ = 0;
    int height_ = 0;
    int speed_ = 1;
    bool mouseHeld_ = false;
    bool paused_ = false;
    bool adCovers_ = false;    // an ad covered the screen after the last frame
    bool gamePaused_ = false;  // what the game was last told
    bool hidden_ = false;
    bool redraw_ = true;
    unsigned swallowed_ = 0;  // touches whose press went to a resume or the ad overlay
};

}  // namespace platform
