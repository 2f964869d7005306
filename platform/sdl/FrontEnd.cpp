/*
 * Opens the desktop's drawing, text and sound devices, feeds translated SDL events to the
 * front-end core, and draws a frame only when its look has changed. Open builds the devices in
 * order of dependence, then the core is created on top of them. PollEvents passes each event
 * through Translate and Apply; DrawIfChanged prepares the drawer, records the coming frame in
 * look_ and compares it with the last one drawn before RenderPrepared paints. The core holds the
 * screen size, pause and ad state that both input and drawing read.
 */
#include "platform/sdl/FrontEnd.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "platform/sdl/MixerAudioBackend.h"
#include "platform/sdl/OffscreenTarget.h"
#include "platform/sdl/Overlays.h"
#include "platform/sdl/SceneDrawer.h"
#include "platform/sdl/StartupTiming.h"
#include "platform/sdl/TextTextures.h"

namespace platform::sdl {

// Offscreen turns off both video and sound in the runtime, whatever def.audio says.
FrontEnd::FrontEnd(const FrontEndDef& def, const engine::SpriteArtSource& art, const engine::ClipSynth& synth)
    : runtime_({.video = !def.offscreen, .audio = def.audio && !def.offscreen}), prefs_(def.prefsPath), vSync_(def.vSync) {
    error_ = Open(def, art, synth);
    // The core is made even when Open failed, so core(), width() and paused() have something to
    // dereference. It comes after Open because it takes the audio pointer, which is null when
    // there is no sound.
    core_ = std::make_unique<FrontEndCore>(def.core, platform::FrontEndBackends{prefs_, audio_.get(), &links_});
    core_->SetView(this);
    if (!ok()) return;
    RefreshScreenSize();
    ShowSpeed();
}

// Defined here, where the classes the header only declares are complete, as unique_ptr needs to
// delete them.
FrontEnd::~FrontEnd() = default;

// Returns an empty string on success, which is what ok() tests. An early return leaves text_ and
// drawer_ null, so the drawing calls need ok() to hold.
std::string FrontEnd::Open(const FrontEndDef& def, const engine::SpriteArtSource& art, const engine::ClipSynth& synth) {
    if (!runtime_.ok()) return runtime_.error();
    if (def.offscreen) {
        offscreen_ = std::make_unique<OffscreenTarget>(def.window.width, def.window.height);
        if (!offscreen_->ok()) return offscreen_->error();
    } else {
        window_ = std::make_unique<GameWindow>(def.window);
        if (!window_->ok()) return window_->error();
        engine::Log::Info(std::string("Drawing with SDL's ") + window_->rendererName() + " renderer");
    }
    // Built before the drawer, which is given a reference to it; the member order also destroys
    // the drawer first.
    text_ = std::make_unique<TextTextures>(renderer());
    drawer_ = std::make_unique<SceneDrawer>(renderer(), art, *text_);
    if (offscreen_)
        drawer_->SetSoftwareTarget(nullptr, offscreen_->surface());
    else if (window_->isSoftware())
        drawer_->SetSoftwareTarget(window_->window(), nullptr);
    // A window shows its first frame first and gets the scene's other sprites ready meanwhile.
    drawer_->SetBackgroundRaster(window_ != nullptr);
    // Failing to open sound is not an error: audio_ goes back to null and the front end still
    // starts.
    if (runtime_.audio()) {
        audio_ = std::make_unique<MixerAudioBackend>(synth);
        if (!audio_->ok()) audio_.reset();
    }
    return {};
}

SDL_Renderer* FrontEnd::renderer() const { return offscreen_ ? offscreen_->renderer() : window_->renderer(); }

// The drawer is null when Open returned early.
void FrontEnd::SceneLoaded() {
    if (drawer_) drawer_->SceneLoaded();
}

bool FrontEnd::hidden() const { return window_ && window_->isHidden(); }

// With a null event SDL leaves the arrived event in its queue, so the next PollEvents still reads
// it.
void FrontEnd::WaitForEvent(int ms) { SDL_WaitEventTimeout(nullptr, ms); }

void FrontEnd::RefreshScreenSize() {
    int width = 0, height = 0;
    if (offscreen_) {
        width = offscreen_->width();
        height = offscreen_->height();
    } else if (window_) {
        window_->PixelSize(width, height);
    }
    core_->SetScreenSize(width, height);
}

void FrontEnd::Apply(const InputAction& action) {
    using Kind = InputAction::Kind;
    FrontEndCore& core = *core_;
    switch (action.kind) {
        case Kind::None: break;
        case Kind::Quit: quit_ = true; break;
        case Kind::Redraw:
            RefreshScreenSize();
            core.RequestRedraw();
            break;
        // A Hidden event read once the window is showing again is dropped, and so is FocusLost
        // once focus is back. Offscreen there is no window to ask, so the action counts as it
        // comes.
        case Kind::FocusLost:
        case Kind::Hidden:
            // Window managers hide and refocus a window while they map it: only a state that
            // still holds when the event is read counts.
            if (window_ && !(action.kind == Kind::Hidden ? window_->isHidden() : !window_->hasFocus())) break;
            core.FocusLost();
            break;
        case Kind::Background: core.WentToBackground(); break;
        case Kind::SaveRun: core.hooks().SaveRunRequested(); break;
        case Kind::Faster:
        case Kind::Slower: ChangeSpeed(action.kind == Kind::Faster); break;
        // Repeats are left out of the speed change, so holding Up moves one step. The key still
        // goes on to the core afterwards, with its repeats.
        case Kind::Key:
            // Watching, Up and Down are the speed's keys.
            if (core.watchOnly() && action.down && !action.repeat &&
                (action.key == platform::Key::Up || action.key == platform::Key::Down))
                ChangeSpeed(action.key == platform::Key::Up);
            core.Key(action.key, action.down, action.repeat);
            break;
        case Kind::MouseDown: core.MouseDown(action.position); break;
        case Kind::MouseMove: core.MouseMove(action.position); break;
        case Kind::MouseUp: core.MouseUp(action.position); break;
        case Kind::FingerDown: core.FingerDown(action.finger, action.position); break;
        case Kind::FingerMove: core.FingerMove(action.finger, action.position); break;
        case Kind::FingerUp: core.FingerUp(action.finger, action.position); break;
    }
}

// The window's title says how fast a watched replay plays.
void FrontEnd::ChangeSpeed(bool faster) {
    if (!core_->watchOnly()) return;
    if (faster)
        core_->Faster();
    else
        core_->Slower();
    ShowSpeed();
}

void FrontEnd::ShowSpeed() {
    const int speed = core_->speed();
    if (window_) window_->SetTitle(speed == 1 ? "Stepfall" : "Stepfall (replay x" + std::to_string(speed) + ")");
}

// The sizes are read once for the whole batch of events. Offscreen the pixel and logical sizes
// both stay the core's, so positions need no scaling between them.
void FrontEnd::PollEvents() {
    WindowMetrics metrics{width(), height(), width(), height()};
    if (window_) {
        window_->PixelSize(metrics.pixelWidth, metrics.pixelHeight);
        window_->LogicalSize(metrics.logicalWidth, metrics.logicalHeight);
    }
    SDL_Event event;
    while (SDL_PollEvent(&event)) Apply(Translate(event, metrics));
}

// Does not touch framesDrawn_, and forgetting the look makes the next DrawIfChanged draw in full.
void FrontEnd::DrawFrame() {
    drawer_->Prepare(width(), height());
    RenderPrepared();
    look_.Forget();  // what this drew was not written down
}

// Order matters: the screen size comes first because Prepare uses it, and Prepare comes before
// Describe and Render, which work on what it prepared. Returns false, with nothing drawn, when the
// look matches the last one.
bool FrontEnd::DrawIfChanged() {
    RefreshScreenSize();  // a watched replay sets its screen size frame by frame
    if (window_) window_->SetVSync(vSync_ && engine::Application::vSyncCount() > 0);
    drawer_->Prepare(width(), height());
    look_.Begin();
    // Ad in bit 0 and pause in bit 1: an ad while paused gives 3, so each of the four combinations
    // is a different look.
    look_.Add(static_cast<std::uint64_t>(core_->adShowing()) | static_cast<std::uint64_t>(core_->paused()) << 1);
    // The ad's backdrop covers the whole screen: what lies under it does not count.
    if (!core_->adShowing()) drawer_->Describe(look_);
    // The overlays are painted into the look by the same PaintOverlays call that later draws them,
    // so a change in their boxes or labels counts as a change of frame.
    platform::FrameLookPainter painter(look_);
    core_->PaintOverlays(painter);
    // Must come before the comparison: a requested redraw has to draw even when the look is
    // unchanged, as after the window was uncovered.
    if (core_->TakeRedraw()) look_.Forget();
    if (look_.SameAsDrawn()) return false;
    RenderPrepared();
    look_.MarkDrawn();
    ++framesDrawn_;
    return true;
}

// Offscreen there is nothing to present, but the frame is still reported to the startup timing.
void FrontEnd::Present() {
    if (window_) SDL_RenderPresent(window_->renderer());
    StartupTiming::FramePresented();
}

void FrontEnd::RenderPrepared() {
    // Under the ad's opaque backdrop the scenes would not show.
    if (!core_->adShowing()) drawer_->Render();
    SdlPainter painter(renderer(), *text_);
    core_->PaintOverlays(painter);
    // The overlays were painted over the drawer's picture, so it is told not to count on that
    // picture for the next frame; otherwise their pixels could linger once they close.
    if (core_->adShowing() || core_->paused() || core_->notice()) drawer_->Invalidate();
}

}  // namespace platform::sdl
